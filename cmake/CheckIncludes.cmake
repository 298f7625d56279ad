cmake_minimum_required(VERSION 3.20)
# The include boundaries: nothing under platform/ includes a game, app or test header, and each
# game folder includes only platform/, itself and the folders below it (cmake/GameLayers.cmake).
# Run as a script:
#   cmake -DROOT=<source tree> [-DSTAMP=<file>] -P CheckIncludes.cmake
# Prints every offending include as file:line and fails when there is one.
include(${CMAKE_CURRENT_LIST_DIR}/GameLayers.cmake)

set(problems "")
set(excused "")
function(check_folder folder)
  set(refused ${ARGN})
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${ROOT}
       ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.cpp)
  list(SORT files)
  foreach(file ${files})
    file(STRINGS ${ROOT}/${file} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([A-Za-z0-9_]+)/([^\">]*)[\">]")
        set(header "${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
        if(NOT CMAKE_MATCH_1 IN_LIST refused)
          continue()
        endif()
        if("${file}:${header}" IN_LIST CITYDRIVE_UPWARD_INCLUDES)
          list(APPEND excused "${file}:${header}")
        else()
          list(APPEND problems "${file}:${number}: includes ${header}")
        endif()
      endif()
    endforeach()
  endforeach()
  set(problems ${problems} PARENT_SCOPE)
  set(excused ${excused} PARENT_SCOPE)
endfunction()

check_folder(platform ${CITYDRIVE_GAME_DIRS} apps tests)
foreach(dir ${CITYDRIVE_GAME_DIRS})
  citydrive_below(${dir} below)
  set(refused ${CITYDRIVE_GAME_DIRS} apps tests)
  list(REMOVE_ITEM refused ${dir} ${below})
  check_folder(${dir} ${refused})
endforeach()

# An exception whose include is gone is dropped from the list, so the list stays the truth.
foreach(entry ${CITYDRIVE_UPWARD_INCLUDES})
  string(REGEX MATCH "^[^:]+" file "${entry}")
  if(EXISTS ${ROOT}/${file} AND NOT entry IN_LIST excused)
    message(WARNING "${entry} no longer includes upward: remove it from CITYDRIVE_UPWARD_INCLUDES "
                    "in cmake/GameLayers.cmake")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "include boundaries crossed (platform/ includes no game header; a game "
                      "folder includes only platform/, itself and the folders below it, in the "
                      "order of cmake/GameLayers.cmake):\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
