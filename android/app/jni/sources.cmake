# What the game's native library on the phone (libmain.so) is built from, in one place: read by
# this folder's CMakeLists.txt (the phone's build) and by the desktop's check that compiles and
# links the same list with __ANDROID__ defined (tests/android/build_check). Needs JC_ROOT.
#
# Each layer takes every .cpp under its folder, as the desktop build does, but for the files left
# out below. A file the desktop builds and the phone does not, or the other way round, is listed
# with its reason ("path: why", no semicolons); the check fails on any other difference.

set(JC_ANDROID_LAYERS engine platform game scenes frontend)

set(JC_ANDROID_LEFT_OUT
  "platform/android/desktop_system.cpp: the desktop's stand-ins for the phone's services, which the phone has over JNI (platform/jni/jni_system.cpp)"
  "frontend/web/web_page.cpp: the browser page's side of the frontend, built only for the browser (emscripten.h)")

set(JC_ANDROID_ONLY
  "android/app/jni/src/android_main.cpp: SDL's activity starts the game here with what only the phone has (its storage, the VM, the activity)"
  "android/app/jni/src/android_game.cpp: the phone's start-up, which the desktop compiles into the JNI tests rather than into a layer")

# The system libraries each layer links on the phone (the NDK's).
set(JC_ANDROID_LIBS_engine log z)
set(JC_ANDROID_LIBS_frontend GLESv3 EGL android)

# The paths of a list of "path: why" entries.
function(jc_android_paths entries out)
  set(paths "")
  foreach(entry IN LISTS ${entries})
    string(REGEX REPLACE ":.*$" "" path "${entry}")
    list(APPEND paths ${JC_ROOT}/${path})
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

# The sources of one layer on the phone.
function(jc_android_layer_sources layer out)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${JC_ROOT}/${layer}/*.cpp)
  jc_android_paths(JC_ANDROID_LEFT_OUT left_out)
  if(left_out)
    list(REMOVE_ITEM srcs ${left_out})
  endif()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# The sources of libmain.so itself, besides the layers.
jc_android_paths(JC_ANDROID_ONLY JC_ANDROID_MAIN_SOURCES)
