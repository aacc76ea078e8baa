# Installs the build into an empty prefix and plays the title scenario with the
# installed program from a folder outside both trees: it must find its content under
# its own prefix. Arguments: BUILD, PREFIX, SCENARIO.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed (${installed})")
endif()
file(MAKE_DIRECTORY "${PREFIX}/run")
file(COPY "${SCENARIO}" DESTINATION "${PREFIX}/run")
get_filename_component(name "${SCENARIO}" NAME)
execute_process(COMMAND "${PREFIX}/bin/tworooms" --headless --script "${name}"
  WORKING_DIRECTORY "${PREFIX}/run" RESULT_VARIABLE played ERROR_VARIABLE log)
file(REMOVE_RECURSE "${PREFIX}")
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the installed program failed the scenario (${played}):\n${log}")
endif()
if(NOT log MATCHES "No --data-dir: this headless run keeps its saves in ")
  message(FATAL_ERROR "the headless run did not say where its saves went:\n${log}")
endif()
