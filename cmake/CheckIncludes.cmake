# The include boundaries: nothing under platform/ includes a game or app header, and core/
# includes only platform/ and core/. Run as a script:
#   cmake -DROOT=<source tree> -DGAME_DIRS=<dir,dir,...> [-DSTAMP=<file>] -P CheckIncludes.cmake
# Prints every offending include as file:line and fails when there is one.
string(REPLACE "," ";" game_dirs "${GAME_DIRS}")
set(refused_in_platform ${game_dirs} apps tests)
set(refused_in_core ${game_dirs} apps tests)
list(REMOVE_ITEM refused_in_core core)

set(problems "")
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
        list(FIND refused "${CMAKE_MATCH_1}" at)
        if(at GREATER -1)
          list(APPEND problems "${file}:${number}: includes ${CMAKE_MATCH_1}/${CMAKE_MATCH_2}")
        endif()
      endif()
    endforeach()
  endforeach()
  set(problems ${problems} PARENT_SCOPE)
endfunction()

check_folder(platform ${refused_in_platform})
check_folder(core ${refused_in_core})

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "include boundaries crossed (platform/ includes no game header; core/ "
                      "includes only platform/ and core/):\n  ${text}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
