# `cpack -G DEB` in the build directory makes buoyancy-drill_<version>_<arch>.deb.
# The shared libraries the program links decide most of its dependencies
# (dpkg-shlibdeps); the Qt platform plugins and a Japanese font are needed
# at run time without being linked, so they are named here.

set(CPACK_PACKAGE_NAME buoyancy-drill)
set(CPACK_PACKAGE_VENDOR "The Buoyancy Drill authors")
set(CPACK_PACKAGE_CONTACT "The Buoyancy Drill authors <buoyancy-drill@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill of ten buoyancy problems for lower-secondary physics")
set(CPACK_PACKAGE_DESCRIPTION
  "One window, in Japanese, shows a water tank with a block of 1 cm cubes
standing partly under water, and asks for the buoyant force on the block,
the pressure or the force it receives from the water, or the volume under
water. The learner enters the answer on an on-screen keypad and sees a mark
for each of the ten problems.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY buoyancy-drill)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Stripped as Debian strips its programs: the compilers' .comment goes too.
# This rule comes after src/'s, whose install strips the program.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:buoyancy-drill>\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/buoyancydrill/buoyancy-drill)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-qpa-plugins")

include(CPack)
