# The game: one library over every subsystem folder, on top of the platform.
set(CITYDRIVE_GAME_DIRS core driving challenges garage customisation services online lapRace)
set(game_srcs "")
foreach(dir ${CITYDRIVE_GAME_DIRS})
  file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND game_srcs ${s})
endforeach()
if(game_srcs)
  add_library(game STATIC ${game_srcs})
  target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(game PUBLIC platform)
else()
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE platform)
endif()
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
