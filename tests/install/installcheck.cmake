# Installs the build into WORK/first, moves it to WORK/moved and checks that
# the programs there find their files in the moved prefix, that the settings
# go to the user's config folder although bin/ is writable, and that the CLI
# analyses and prints with the installed data (printing through the program
# in libexec that it hands the reports to).
cmake_minimum_required(VERSION 3.25)

# Runs a program with a clean environment of our own; OUT gets its output.
function(run out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${WORK}/config
                          XDG_DATA_HOME=${WORK}/data XDG_RUNTIME_DIR=${WORK}/runtime ${ARGN}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}: exit ${rc}\n${output}${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK}/first
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
file(RENAME ${WORK}/first ${WORK}/moved)
set(prefix ${WORK}/moved)
set(bin ${prefix}/${BINDIR})
set(share ${prefix}/${SHAREDIR})

foreach(file ${BINDIR}/Veltra417En ${BINDIR}/veltra-cli ${LIBEXECDIR}/${FULL_CLI} ${SHAREDIR}/menAstrand.bin ${SHAREDIR}/Female_class.num
             ${SHAREDIR}/Manual/526EManual.pdf lib/udev/rules.d/60-veltra-ergometer.rules
             share/applications/fi.veltra.Veltra417En.desktop share/metainfo/fi.veltra.Veltra417En.metainfo.xml
             share/icons/hicolor/scalable/apps/fi.veltra.Veltra417En.svg share/man/man1/veltra-cli.1)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${bin}/Veltra417En.portable)
  message(FATAL_ERROR "the build folder's portable marker was installed")
endif()

run(paths ${bin}/Veltra417En --paths)
foreach(line "settings\t${WORK}/config/Veltra417En/settings.ini" "data\t${share}"
             "manual\t${share}/Manual/526EManual.pdf" "${FULL_CLI}\t${prefix}/${LIBEXECDIR}/${FULL_CLI}")
  string(FIND "${paths}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--paths does not say '${line}':\n${paths}")
  endif()
endforeach()

set(register ${WORK}/demo.s3db)
run(ignored ${bin}/veltra-cli --register ${register} generate --groups 1 --persons 4 --tests 3 --seed 1)
# At least one generated Åstrand test has an estimate, which takes the
# installed tables; the CLI fails on a table it cannot read.
set(estimates 0)
set(analysed 0)
foreach(id RANGE 1 12)
  execute_process(COMMAND ${bin}/veltra-cli --register ${register} --json analyze --kind astrand --id ${id}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE errors)
  if(errors MATCHES "data file")
    message(FATAL_ERROR "${errors}")
  endif()
  if(rc EQUAL 0)
    math(EXPR analysed "${analysed} + 1")
    string(JSON vo2 ERROR_VARIABLE no_vo2 GET "${json}" vo2)
    if(NOT no_vo2 AND vo2 GREATER 0)
      math(EXPR estimates "${estimates} + 1")
      set(estimated ${id})
    endif()
  endif()
endforeach()
if(analysed EQUAL 0 OR estimates EQUAL 0)
  message(FATAL_ERROR "${estimates} of ${analysed} Åstrand tests have an estimate")
endif()

run(ignored ${bin}/veltra-cli --register ${register} --settings ${WORK}/cli.ini report --kind astrand --id ${estimated}
    --pdf ${WORK}/report.pdf)
file(READ ${WORK}/report.pdf head LIMIT 8)
if(NOT head MATCHES "^%PDF-")
  message(FATAL_ERROR "the report is no PDF")
endif()
