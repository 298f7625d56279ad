"""The city, the garage room and the lap-race track."""
import city
import venues


def write_all(put, put_bytes):
    city.write(put, put_bytes)
    city.write_offroad(put)
    city.write_pickups(put)
    venues.write(put, put_bytes)
