# expect_build.cmake -- builds one target of the build tree and judges the outcome.
#   BUILD_DIR  the build tree
#   TARGET     the target to build
#   EXPECT     "pass" (it must build) or "fail" (it must not, and MATCH must be in the output)
#   MATCH      a regular expression the compiler's or linker's complaint must match
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(EXPECT STREQUAL "pass")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${TARGET} should build but did not:\n${out}")
  endif()
elseif(EXPECT STREQUAL "fail")
  if(rc EQUAL 0)
    message(FATAL_ERROR "${TARGET} built, but a lower layer must not reach a higher one:\n${out}")
  endif()
  if(NOT out MATCHES "${MATCH}")
    message(FATAL_ERROR "${TARGET} failed, but not with \"${MATCH}\":\n${out}")
  endif()
  message(STATUS "${TARGET} failed to build as it must")
else()
  message(FATAL_ERROR "EXPECT must be pass or fail, not \"${EXPECT}\"")
endif()
