# Configures and builds build_check/ (the phone's library on the desktop) in BUILD, with the NDK's
# kind of compiler (clang); fails with the compiler's or the list check's words. A second run
# rebuilds only what changed.
set(configure ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/build_check -B ${BUILD} -G Ninja
    -DCMAKE_CXX_COMPILER=${CXX} -DJC_ROOT=${JC_ROOT} -DJC_DESKTOP_SOURCES=${JC_DESKTOP_SOURCES}
    "-DJC_JNI_INCLUDE=${JC_JNI_INCLUDE}")
if(DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER})
  list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=$ENV{CMAKE_CXX_COMPILER_LAUNCHER})
endif()
execute_process(COMMAND ${configure} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the phone's build cannot be configured here")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the phone's sources do not compile or link with __ANDROID__ defined")
endif()
