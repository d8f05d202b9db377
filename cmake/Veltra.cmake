# veltra_subsystem(<name> [DEPENDS <targets>...])
# Builds the core files at the top of the current folder into veltra_<name>.
function(veltra_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  # Recorded for the layer check: veltra_<folder> by folder, other libraries as named.
  set(layer_deps "")
  foreach(dep ${ARG_DEPENDS})
    string(REGEX REPLACE "^veltra_" "" folder "${dep}")
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} AND NOT folder STREQUAL dep)
      list(APPEND layer_deps ${folder})
    elseif(NOT dep STREQUAL "veltra_strings")
      list(APPEND layer_deps ${dep})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VELTRA_LAYERS ${name})
  set_property(GLOBAL PROPERTY VELTRA_DEPENDS_${name} ${layer_deps})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(veltra_${name} STATIC ${sources})
    target_include_directories(veltra_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(veltra_${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
  else()
    add_library(veltra_${name} INTERFACE)
    target_include_directories(veltra_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(veltra_${name} INTERFACE Qt6::Core ${ARG_DEPENDS})
  endif()
endfunction()

# veltra_ui_library(): every forms/ and reports/ folder plus report/ and ui/.
function(veltra_ui_library)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/*/forms/*.cpp ${PROJECT_SOURCE_DIR}/*/forms/*.h
       ${PROJECT_SOURCE_DIR}/*/reports/*.cpp ${PROJECT_SOURCE_DIR}/*/reports/*.h
       ${PROJECT_SOURCE_DIR}/report/*.cpp ${PROJECT_SOURCE_DIR}/report/*.h
       ${PROJECT_SOURCE_DIR}/ui/*.cpp ${PROJECT_SOURCE_DIR}/ui/*.h)
  list(FILTER sources EXCLUDE REGEX "/build[^/]*/")
  # The main window's own forms belong to the application (app/CMakeLists.txt).
  list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/app/")
  add_library(veltra_ui STATIC ${sources} ${PROJECT_SOURCE_DIR}/resources/icons.qrc)
  target_include_directories(veltra_ui PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(veltra_ui PUBLIC veltra_core Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
  if(TARGET qcustomplot)
    target_link_libraries(veltra_ui PUBLIC qcustomplot)
  endif()
endfunction()

# veltra_gtest(<name> <sources>... LIBS <targets>...)
function(veltra_gtest name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE veltra_testsupport GTest::gtest GTest::gmock ${ARG_LIBS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# veltra_layer_check(): at every build, refuses an include that crosses the
# layers the wrong way or uses a library its folder does not declare
# (cmake/CheckLayers.cmake).
function(veltra_layer_check)
  get_property(layers GLOBAL PROPERTY VELTRA_LAYERS)
  set(graph "set(LAYERS ${layers})\n")
  foreach(layer ${layers})
    get_property(deps GLOBAL PROPERTY VELTRA_DEPENDS_${layer})
    string(APPEND graph "set(DEPENDS_${layer} ${deps})\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.cmake "${graph}")
  get_target_property(qt_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  list(FILTER qt_includes INCLUDE REGEX "/QtCore$")
  add_custom_target(veltra_layers ALL
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DGRAPH=${CMAKE_BINARY_DIR}/layers.cmake
            -DQTCORE_DIR=${qt_includes} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking the layers' includes" VERBATIM)
endfunction()
