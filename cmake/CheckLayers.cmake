# Refuses an include that crosses the layers the wrong way. Run at every build
# (target veltra_layers) with:
#   SOURCE_DIR  the project's root
#   GRAPH       a file that sets LAYERS and DEPENDS_<layer> (written by veltra_layer_check())
#   QTCORE_DIR  the QtCore header folder
#
# Rules:
# - A core folder (base/, register/, ..., app/ start-up) includes the folders it
#   declares in veltra_subsystem(DEPENDS) and nothing else of ours, no forms,
#   reports or widgets; of Qt only QtCore; a system library's header only when
#   it declares that library. Every declared dependency is used.
# - cli/ stands on the core, app/ start-up and the printed reports (reports/,
#   report/, ui/); no forms or widgets.
# - A forms/ or reports/ folder includes the core, ui/, report/ and its own
#   subsystem's forms and reports; only app/ includes other subsystems' windows.
# - ui/ and report/ include the core and each other.
# - The windows' include graph has no cycle: no window includes a window that
#   includes it back.
cmake_minimum_required(VERSION 3.25)
include(${GRAPH})

# System headers and the library that must be declared to include them.
set(SYSTEM_HEADERS "sqlite3.h" "paradox.h" "libusb.h" "xlsxwriter.h")
set(SYSTEM_LIBS "SQLite::SQLite3" "PkgConfig::PXLIB" "PkgConfig::LIBUSB" "PkgConfig::XLSXWRITER")

set(errors "")
macro(refuse file message)
  file(RELATIVE_PATH _rel ${SOURCE_DIR} ${file})
  string(APPEND errors "${_rel}: ${message}\n")
endmacro()

# The part of a path that names its layer: "register", "browser/forms", "ui".
function(layer_of path out)
  string(REGEX MATCH "^[^/]+(/(forms|reports))?" layer "${path}")
  set(${out} ${layer} PARENT_SCOPE)
endfunction()

function(is_window_layer layer out)
  if(layer MATCHES "/(forms|reports)$" OR layer STREQUAL "ui" OR layer STREQUAL "report")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(checked_folders ${LAYERS} cli ui report)
set(sources "")
foreach(folder ${checked_folders})
  file(GLOB_RECURSE found ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND sources ${found})
endforeach()

set(window_modules "")
foreach(file ${sources})
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
  layer_of("${rel}" layer)
  string(REGEX REPLACE "/.*" "" folder "${rel}")
  is_window_layer("${layer}" window)
  string(REGEX REPLACE "\\.(h|cpp)$" "" module "${rel}")
  if(window)
    list(APPEND window_modules ${module})
  endif()
  if(rel STREQUAL "app/main.cpp")
    continue() # the entry puts everything together
  endif()

  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" _ "${line}")
    set(target "${CMAKE_MATCH_1}")
    if(line MATCHES "\"")
      # One of ours.
      layer_of("${target}" to)
      string(REGEX REPLACE "/.*" "" to_folder "${target}")
      is_window_layer("${to}" to_window)
      if(NOT EXISTS ${SOURCE_DIR}/${target})
        continue() # generated (moc) or not a project file
      endif()
      if(window)
        list(APPEND edges_${module} ${target})
        if(to_window AND NOT to MATCHES "^(ui|report)$" AND NOT to_folder STREQUAL folder
           AND NOT folder STREQUAL "app")
          refuse(${file} "includes another subsystem's window ${target}")
        elseif(to_folder STREQUAL "app" AND NOT folder STREQUAL "app")
          refuse(${file} "includes the application's ${target}")
        elseif(to_folder STREQUAL "cli")
          refuse(${file} "includes ${target}")
        endif()
      elseif(folder STREQUAL "cli")
        # Reports are printed headless too: the CLI may stand on them, not on windows.
        set(printing FALSE)
        if(to MATCHES "/reports$" OR to MATCHES "^(ui|report)$")
          set(printing TRUE)
        endif()
        if(NOT printing AND (to_window OR NOT (to_folder IN_LIST LAYERS OR to_folder STREQUAL "cli")))
          refuse(${file} "includes ${target}, which the command-line tool does not stand on")
        endif()
      else()
        if(to_window)
          refuse(${file} "is core code and includes the window ${target}")
        elseif(NOT to_folder STREQUAL folder AND NOT to_folder IN_LIST DEPENDS_${folder})
          refuse(${file} "includes ${target}, but veltra_${folder} does not declare veltra_${to_folder}")
        else()
          set(used_${folder}_${to_folder} TRUE)
        endif()
      endif()
    elseif(target MATCHES "^Q" AND NOT window)
      # Qt: the core and the CLI use QtCore only.
      string(REGEX REPLACE "^QtCore/" "" name "${target}")
      if(NOT EXISTS ${QTCORE_DIR}/${name})
        refuse(${file} "includes <${target}>, which is not QtCore")
      endif()
    elseif(target STREQUAL "qcustomplot.h" AND NOT window)
      refuse(${file} "is core code and includes <${target}>")
    else()
      list(FIND SYSTEM_HEADERS "${target}" index)
      if(index GREATER -1 AND NOT window AND NOT folder STREQUAL "cli")
        list(GET SYSTEM_LIBS ${index} lib)
        if(NOT lib IN_LIST DEPENDS_${folder})
          refuse(${file} "includes <${target}>, but veltra_${folder} does not declare ${lib}")
        endif()
        set(used_${folder}_${lib} TRUE)
      endif()
    endif()
  endforeach()
endforeach()

foreach(layer ${LAYERS})
  foreach(dep ${DEPENDS_${layer}})
    if(NOT used_${layer}_${dep})
      string(APPEND errors "${layer}/: veltra_${layer} declares ${dep} but includes nothing of it\n")
    endif()
  endforeach()
endforeach()

# Cycles among the windows' modules: peel off every module that includes no
# remaining module; whatever is left lies on a cycle.
set(remaining ${window_modules})
list(REMOVE_DUPLICATES remaining)
set(progress TRUE)
while(progress)
  set(progress FALSE)
  set(next "")
  foreach(module ${remaining})
    set(blocked FALSE)
    foreach(target ${edges_${module}})
      string(REGEX REPLACE "\\.(h|cpp)$" "" to "${target}")
      if(NOT to STREQUAL module AND to IN_LIST remaining)
        set(blocked TRUE)
        break()
      endif()
    endforeach()
    if(blocked)
      list(APPEND next ${module})
    else()
      set(progress TRUE)
    endif()
  endforeach()
  set(remaining ${next})
endwhile()
if(remaining)
  list(JOIN remaining ", " cycle)
  string(APPEND errors "windows that include each other (or such a window): ${cycle}\n")
endif()

if(errors)
  message(FATAL_ERROR "Layer check failed:\n${errors}")
endif()
