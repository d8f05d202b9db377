# Runs the layer check on a small made-up tree, once clean and once with each
# kind of wrong include, and fails unless the check refuses exactly those.
cmake_minimum_required(VERSION 3.25)
set(tree ${WORK_DIR}/layertree)
file(REMOVE_RECURSE ${tree})

function(put path text)
  file(WRITE ${tree}/${path} "${text}\n")
endfunction()
function(run_check out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DGRAPH=${tree}/graph.cmake
                          -DQTCORE_DIR=${QTCORE_DIR} -P ${CHECK_SCRIPT}
                  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  string(REGEX REPLACE "[ \t\r\n]+" " " err "${err}")
  set(${out} "${rc}|${err}" PARENT_SCOPE)
endfunction()

file(WRITE ${tree}/graph.cmake "set(LAYERS base register browser)\nset(DEPENDS_base )\nset(DEPENDS_register base)\nset(DEPENDS_browser base register)\n")
put(base/dates.h "#include <QString>\n#include <vector>")
put(register/record.h "#include \"base/dates.h\"")
put(browser/level.h "#include \"register/record.h\"\n#include \"base/dates.h\"")
put(browser/forms/tree.h "#include \"browser/level.h\"\n#include <QTreeWidget>")
put(browser/forms/window.cpp "#include \"browser/forms/tree.h\"")
run_check(result)
if(NOT result MATCHES "^0\\|")
  message(FATAL_ERROR "a clean tree was refused: ${result}")
endif()

put(register/record.cpp "#include \"browser/level.h\"\n#include <QWidget>")
put(browser/forms/tree.cpp "#include \"browser/forms/window.h\"")
put(browser/forms/window.h "#include \"browser/forms/tree.h\"")
put(base/unused.h "")
file(WRITE ${tree}/graph.cmake "set(LAYERS base register browser)\nset(DEPENDS_base register)\nset(DEPENDS_register base)\nset(DEPENDS_browser base register)\n")
run_check(result)
foreach(expected
    "register/record.cpp: includes browser/level.h, but veltra_register does not declare veltra_browser"
    "register/record.cpp: includes <QWidget>, which is not QtCore"
    "base/: veltra_base declares register but includes nothing of it"
    "windows that include each other")
  string(FIND "${result}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not say \"${expected}\": ${result}")
  endif()
endforeach()
if(result MATCHES "^0\\|")
  message(FATAL_ERROR "the check passed a wrong tree")
endif()
