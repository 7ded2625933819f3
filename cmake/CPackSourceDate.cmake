# Read by cpack as it starts: the package takes the time the build took, unless
# cpack runs with a SOURCE_DATE_EPOCH of its own.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_ZORVELL_SOURCE_DATE_EPOCH})
endif()
