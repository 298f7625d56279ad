# The game's folders and the folders each one links directly. A folder includes and calls only
# platform/, itself and what lies below it (the closure of these lists); a call that must run
# upward goes through a seam the lower folder owns (docs/architecture.md, "Layers").
# Read by Game.cmake (the libraries) and CheckIncludes.cmake (the include check).
set(CITYDRIVE_GAME_DIRS core services challenges online driving garage customisation lapRace)
set(CITYDRIVE_LINKS_core "")
set(CITYDRIVE_LINKS_services core)
set(CITYDRIVE_LINKS_challenges services)
set(CITYDRIVE_LINKS_online challenges)
set(CITYDRIVE_LINKS_driving online)
set(CITYDRIVE_LINKS_garage driving)
set(CITYDRIVE_LINKS_customisation garage)
set(CITYDRIVE_LINKS_lapRace core)

# Upward includes that are still to move behind a seam, as "file:header". The check lets exactly
# these through, and their folders link upward until the list is empty.
set(CITYDRIVE_UPWARD_INCLUDES
)

# Everything below DIR, into OUT.
function(citydrive_below dir out)
  set(result "")
  set(todo ${CITYDRIVE_LINKS_${dir}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST result)
      list(APPEND result ${next})
      list(APPEND todo ${CITYDRIVE_LINKS_${next}})
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
