# Run by ctest before it runs anything: registers one ctest test per gtest suite of the test
# binary, so each suite pays the sanitizers' start-up once instead of once per case. The list comes
# from the binary itself, so a case added to any source shows up without touching CMake.
# Expects TL_TEST_EXE, TL_TEST_LIST (the generated file), TL_TEST_ENV and TL_TEST_TIMEOUT.

if(NOT EXISTS "${TL_TEST_EXE}")
  add_test(tl_tests_NOT_BUILT "${TL_TEST_EXE}")
  return()
endif()

if(NOT EXISTS "${TL_TEST_LIST}" OR "${TL_TEST_EXE}" IS_NEWER_THAN "${TL_TEST_LIST}")
  execute_process(COMMAND "${TL_TEST_EXE}" --gtest_list_tests
                  OUTPUT_VARIABLE listing ERROR_VARIABLE listing_err RESULT_VARIABLE rc
                  TIMEOUT ${TL_TEST_TIMEOUT})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "listing the tests of ${TL_TEST_EXE} failed (${rc}):\n${listing}${listing_err}")
  endif()

  # A suite line is "Name." or "Prefix/Name." or "Name/3." (typed), maybe followed by "  # ...";
  # case lines are indented. Instances of one suite (prefixes, type indexes) share a process.
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  set(current "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  ")
      if(current)
        math(EXPR cases_${current} "${cases_${current}} + 1")
      endif()
    elseif(line MATCHES "^([^ #]+)\\.( .*)?$")
      set(printed "${CMAKE_MATCH_1}")
      string(REGEX REPLACE "/[0-9]+$" "" base "${printed}")
      string(REGEX REPLACE "^[^/]+/" "" base "${base}")
      string(MAKE_C_IDENTIFIER "${base}" current)
      if(NOT DEFINED cases_${current})
        list(APPEND suites "${base}")
        set(cases_${current} 0)
        set(filter_${current} "")
      endif()
      if(filter_${current})
        string(APPEND filter_${current} ":")
      endif()
      string(APPEND filter_${current} "${printed}.*")
    endif()
  endforeach()
  if(NOT suites)
    message(FATAL_ERROR "${TL_TEST_EXE} lists no tests")
  endif()

  set(out "")
  foreach(base IN LISTS suites)
    string(MAKE_C_IDENTIFIER "${base}" id)
    string(APPEND out "add_test([==[${base}]==] [==[${TL_TEST_EXE}]==] "
                      "[==[--gtest_filter=${filter_${id}}]==])\n"
                      "set_tests_properties([==[${base}]==] PROPERTIES "
                      "ENVIRONMENT [==[${TL_TEST_ENV}]==] COST ${cases_${id}})\n")
  endforeach()
  file(WRITE "${TL_TEST_LIST}" "${out}")
endif()

include("${TL_TEST_LIST}")
