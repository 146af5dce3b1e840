# Run by ctest before it runs anything: registers one ctest test per gtest suite of the test
# binary, so each suite pays the sanitizers' start-up once instead of once per case. The list comes
# from the binary itself, so a case added to any source shows up without touching CMake.
# Expects TL_TEST_EXE, TL_TEST_LIST (the generated file), TL_TEST_ENV and TL_TEST_TIMEOUT.

if(NOT EXISTS "${TL_TEST_EXE}")
  add_test(tl_tests_NOT_BUILT "${TL_TEST_EXE}")
  return()
endif()

if(NOT EXISTS "${TL_TEST_LIST}" OR "${TL_TEST_EXE}" IS_NEWER_THAN "${TL_TEST_LIST}")
  set(listing_file "${TL_TEST_LIST}.json")
  file(REMOVE "${listing_file}")
  execute_process(COMMAND "${TL_TEST_EXE}" --gtest_list_tests "--gtest_output=json:${listing_file}"
                  OUTPUT_VARIABLE listing_out ERROR_VARIABLE listing_out RESULT_VARIABLE rc
                  TIMEOUT ${TL_TEST_TIMEOUT})
  if(NOT rc EQUAL 0 OR NOT EXISTS "${listing_file}")
    message(FATAL_ERROR "listing the tests of ${TL_TEST_EXE} failed (${rc}):\n${listing_out}")
  endif()
  file(READ "${listing_file}" listing)

  # Instances of one suite ("Prefix/Suite" of a parameterised suite, "Suite/3" of a typed one)
  # share a process.
  string(JSON count LENGTH "${listing}" testsuites)
  if(count EQUAL 0)
    message(FATAL_ERROR "${TL_TEST_EXE} lists no tests")
  endif()
  math(EXPR last "${count} - 1")
  set(suites "")
  foreach(i RANGE ${last})
    string(JSON suite GET "${listing}" testsuites ${i})
    string(JSON printed GET "${suite}" name)
    string(JSON cases GET "${suite}" tests)
    string(JSON file GET "${suite}" testsuite 0 file)
    string(REGEX REPLACE "/[0-9]+$" "" base "${printed}")
    string(REGEX REPLACE "^[^/]+/" "" base "${base}")
    string(MAKE_C_IDENTIFIER "${base}" id)
    if(NOT DEFINED cost_${id})
      list(APPEND suites "${base}")
      set(cost_${id} 0)
      set(filter_${id} "${printed}.*")
    else()
      string(APPEND filter_${id} ":${printed}.*")
    endif()
    # ctest starts the costliest first. Until it has timed a run of its own, the whole-game
    # suites are the long ones: they start the game's binaries.
    if(file MATCHES "/tests/e2e/")
      math(EXPR cases "${cases} * 1000")
    endif()
    math(EXPR cost_${id} "${cost_${id}} + ${cases}")
  endforeach()

  set(out "")
  foreach(base IN LISTS suites)
    string(MAKE_C_IDENTIFIER "${base}" id)
    string(APPEND out "add_test([==[${base}]==] [==[${TL_TEST_EXE}]==] "
                      "[==[--gtest_filter=${filter_${id}}]==])\n"
                      "set_tests_properties([==[${base}]==] PROPERTIES "
                      "ENVIRONMENT [==[${TL_TEST_ENV}]==] COST ${cost_${id}})\n")
  endforeach()
  file(WRITE "${TL_TEST_LIST}" "${out}")
endif()

include("${TL_TEST_LIST}")
