# The .deb's own documents, which only its install component (debian)
# takes: Debian's changelog.gz, and the machine-readable copyright, made
# from LICENSE so that the two cannot disagree: its years and holder, then
# its terms with every line indented and every empty line a lone dot; and
# the changelog's maintainer (BITWISE_RELEASE_MAINTAINER) as its contact.
# Only bitwise's own .deb takes them, never a project that builds bitwise
# as a part of its own: that one reads neither the changelog nor LICENSE.

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND BITWISE_GZIP AND NOT CMAKE_SKIP_INSTALL_RULES)
  bitwise_gzip(${CMAKE_CURRENT_LIST_DIR}/changelog)

  include(${PROJECT_SOURCE_DIR}/cmake/licence.cmake)
  bitwise_licence(${PROJECT_SOURCE_DIR}/LICENSE BITWISE_LICENCE)
  string(REGEX REPLACE "\n\n" "\n.\n" terms "${BITWISE_LICENCE_TERMS}")
  string(REPLACE "\n" "\n " BITWISE_DEB_TERMS " ${terms}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in copyright @ONLY)

  # A plain install leaves them out.
  install(
    FILES ${PROJECT_BINARY_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR}
    COMPONENT debian
    EXCLUDE_FROM_ALL)
endif()
