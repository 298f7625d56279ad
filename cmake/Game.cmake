# The game: one library over every subsystem folder, on top of the platform.
set(CITYDRIVE_GAME_DIRS core driving challenges garage customisation services online lapRace)
set(game_srcs "")
foreach(dir ${CITYDRIVE_GAME_DIRS})
  file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND game_srcs ${s})
endforeach()
# The game's room table stands alone over the platform's rooms, so the room server and the fuzz
# targets register the very table the game does without linking the game.
set(room_catalogue_src ${CMAKE_SOURCE_DIR}/online/RoomCatalogue.cpp)
list(REMOVE_ITEM game_srcs ${room_catalogue_src})
add_library(game_rooms STATIC ${room_catalogue_src})
target_include_directories(game_rooms PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(game_rooms PUBLIC platform_rooms)
add_library(game STATIC ${game_srcs})
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(game PUBLIC platform game_rooms)
target_compile_definitions(platform_app PUBLIC CITYDRIVE_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")

# The build fails when a platform file includes a game header or core/ includes another game
# folder (cmake/CheckIncludes.cmake); the check reruns whenever one of those files changes.
file(GLOB_RECURSE boundary_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.h
     ${CMAKE_SOURCE_DIR}/platform/*.cpp ${CMAKE_SOURCE_DIR}/core/*.h ${CMAKE_SOURCE_DIR}/core/*.cpp)
list(JOIN CITYDRIVE_GAME_DIRS "," CITYDRIVE_GAME_DIR_LIST)
set(boundary_stamp ${CMAKE_BINARY_DIR}/include-boundaries.stamp)
add_custom_command(
  OUTPUT ${boundary_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DGAME_DIRS=${CITYDRIVE_GAME_DIR_LIST}
          -DSTAMP=${boundary_stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
  DEPENDS ${boundary_srcs} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
  COMMENT "Checking the include boundaries")
add_custom_target(include_boundaries ALL DEPENDS ${boundary_stamp})
add_dependencies(game include_boundaries)
