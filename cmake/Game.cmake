# The game: one static library per folder (game_core, game_services, ...), each linking only the
# folders below it (cmake/GameLayers.cmake), and `game`, the whole game, for the apps and tests.
include(${CMAKE_SOURCE_DIR}/cmake/GameLayers.cmake)

# The game's room table stands alone over the platform's rooms, so the room server and the fuzz
# targets register the very table the game does without linking the game.
set(room_catalogue_src ${CMAKE_SOURCE_DIR}/online/RoomCatalogue.cpp)
add_library(game_rooms STATIC ${room_catalogue_src})
target_include_directories(game_rooms PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(game_rooms PUBLIC platform_rooms)

foreach(dir ${CITYDRIVE_GAME_DIRS})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(REMOVE_ITEM srcs ${room_catalogue_src})
  add_library(game_${dir} STATIC ${srcs})
  target_include_directories(game_${dir} PUBLIC ${CMAKE_SOURCE_DIR})
  set(links "")
  foreach(lower ${CITYDRIVE_LINKS_${dir}})
    list(APPEND links game_${lower})
  endforeach()
  target_link_libraries(game_${dir} PUBLIC platform ${links})
endforeach()
target_link_libraries(game_online PUBLIC game_rooms)
# A folder that still includes upward links that folder too, until its seam is built.
foreach(entry ${CITYDRIVE_UPWARD_INCLUDES})
  string(REGEX MATCH "^([^/]+)/[^:]*:([^/]+)/" _ "${entry}")
  target_link_libraries(game_${CMAKE_MATCH_1} PUBLIC game_${CMAKE_MATCH_2})
  # Libraries in a cycle are repeated on the link line until every call resolves.
  set_property(TARGET game_${CMAKE_MATCH_1} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
endforeach()

add_library(game INTERFACE)
foreach(dir ${CITYDRIVE_GAME_DIRS})
  target_link_libraries(game INTERFACE game_${dir})
endforeach()
target_compile_definitions(platform_app PUBLIC CITYDRIVE_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")

# The build fails when a platform file includes a game header or a game folder includes one above
# it (cmake/CheckIncludes.cmake); the check reruns whenever a game or platform file changes.
set(boundary_globs ${CMAKE_SOURCE_DIR}/platform/*.h ${CMAKE_SOURCE_DIR}/platform/*.cpp)
foreach(dir ${CITYDRIVE_GAME_DIRS})
  list(APPEND boundary_globs ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
endforeach()
file(GLOB_RECURSE boundary_srcs CONFIGURE_DEPENDS ${boundary_globs})
set(boundary_stamp ${CMAKE_BINARY_DIR}/include-boundaries.stamp)
add_custom_command(
  OUTPUT ${boundary_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${boundary_stamp}
          -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
  DEPENDS ${boundary_srcs} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
          ${CMAKE_SOURCE_DIR}/cmake/GameLayers.cmake
  COMMENT "Checking the include boundaries")
add_custom_target(include_boundaries ALL DEPENDS ${boundary_stamp})
foreach(dir ${CITYDRIVE_GAME_DIRS})
  add_dependencies(game_${dir} include_boundaries)
endforeach()
