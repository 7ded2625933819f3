# Release builds, which the Debian package is made of, carry the distribution's
# hardening and come out byte for byte the same in any folder. Other build types
# keep their flags: the test build has the sanitizers.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  return()
endif()

# What every Release build gets: dpkg-buildflags where there is one (a packager's
# DEB_BUILD_MAINT_OPTIONS and DEB_*FLAGS_APPEND apply), then whatever of the set
# below it lacks; Debian 12's dpkg knows neither stack clash nor CF protection.
set(ZORVELL_HARDENING_COMPILE
  -O2 -fstack-protector-strong -D_FORTIFY_SOURCE=2 -fstack-clash-protection -fcf-protection
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.)
set(ZORVELL_HARDENING_LINK -Wl,-z,relro -Wl,-z,now)

function(zorvell_dpkg_buildflags output)
  set(flags)
  find_program(ZORVELL_DPKG_BUILDFLAGS dpkg-buildflags)
  if(ZORVELL_DPKG_BUILDFLAGS)
    foreach(kind ${ARGN})
      # Run in the source folder: its -ffile-prefix-map names the current folder.
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env
          "DEB_BUILD_MAINT_OPTIONS=hardening=+all $ENV{DEB_BUILD_MAINT_OPTIONS}"
          ${ZORVELL_DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE got OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(got UNIX_COMMAND "${got}")
      list(APPEND flags ${got})
    endforeach()
  endif()
  set(${output} ${flags} PARENT_SCOPE)
endfunction()

include(CheckCXXCompilerFlag)
zorvell_dpkg_buildflags(compile_flags CPPFLAGS CXXFLAGS)
zorvell_dpkg_buildflags(link_flags LDFLAGS)
foreach(flag ${ZORVELL_HARDENING_COMPILE})
  # Given already, perhaps with another value (an optimisation level of the packager's)?
  string(REGEX MATCH "^(-O|[^=]+)" option ${flag})
  if(compile_flags MATCHES "(^|;)${option}")
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "ZORVELL_CXX_TAKES${option}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    list(APPEND compile_flags ${flag})
  endif()
endforeach()
foreach(flag ${ZORVELL_HARDENING_LINK})
  if(NOT flag IN_LIST link_flags)
    list(APPEND link_flags ${flag})
  endif()
endforeach()
# The build folder's name stays out of the program too; given last, it wins over
# the source folder's mapping for the build folder inside it.
list(APPEND compile_flags -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
add_compile_options(${compile_flags})
# ccache hands the compiler paths relative to its base_dir when it has one, absolute
# ones otherwise, and the two give different debug data and so a different build ID.
# Always the source folder, then: the program does not depend on the caller's
# environment, and a build in another folder at the same depth hits the cache.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
add_link_options(${link_flags})
# The optimisation level comes with the flags above, not CMake's -O3.
string(REGEX REPLACE "(^| )-O[0-9s]*" "" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# The time every generated file and the package carry: SOURCE_DATE_EPOCH as given,
# else the last commit's, so that two builds of one commit are alike.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ZORVELL_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE ZORVELL_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE not_a_checkout ERROR_QUIET)
    if(not_a_checkout)
      unset(ZORVELL_SOURCE_DATE_EPOCH)
    else()
      # A new commit configures again and so takes the new time.
      execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --path-format=absolute --git-path logs/HEAD
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      if(EXISTS "${head_log}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
      endif()
    endif()
  endif()
endif()
if(ZORVELL_SOURCE_DATE_EPOCH)
  # rcc stores the time of each file it embeds (the catalogues') unless given one.
  # Not SOURCE_DATE_EPOCH itself: CMake's own run after a new commit would take it.
  set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
    "${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=${ZORVELL_SOURCE_DATE_EPOCH}")
endif()
