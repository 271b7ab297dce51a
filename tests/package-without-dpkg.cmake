# The route of a packager without dpkg (Fedora, RHEL): configures a build
# with the package preset and BITWISE_PACKAGES=RPM;TGZ, as the README
# shows, where no dpkg tool can be found, neither on PATH nor where CMake
# looks by itself; builds it, packs it, and checks that it made the .rpm
# and the .tar.gz, each with its checksum, and nothing else.  The suite of
# that build is neither built nor run: it is this suite.
#
#   cmake -DSOURCE=<source tree> -DOUT=<folder> -DGENERATOR=<generator> -P package-without-dpkg.cmake

cmake_minimum_required(VERSION 3.25)

# PATH becomes one folder with a link to every program of PATH's folders
# but dpkg's; CMake is told to ignore PATH's folders.  The first of a name
# wins, as on PATH.  The folder lies in /tmp, with a plain path: the build
# would find the compiler and make there, and Make cannot run a program
# whose path holds a quote, as this build folder's may.  The last run's is
# removed first.
set(record "${OUT}.bin")
if(EXISTS "${record}")
  file(READ "${record}" bin)
  if(bin MATCHES "^/tmp/bitwise-without-dpkg\\.[A-Za-z0-9]+$")
    file(REMOVE_RECURSE "${bin}")
  endif()
endif()
file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND mktemp -d /tmp/bitwise-without-dpkg.XXXXXX OUTPUT_VARIABLE bin
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${record}" "${bin}")
string(REPLACE ":" ";" folders "$ENV{PATH}")
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}")
    execute_process(COMMAND find "${folder}" -mindepth 1 -maxdepth 1 ! -name "dpkg*" -exec ln -s -t "${bin}" {} +
                    OUTPUT_QUIET ERROR_QUIET)
  endif()
endforeach()
set(ENV{PATH} "${bin}")
set(ENV{LC_ALL} C.UTF-8)
set(build "${OUT}/build")

# check(<what>): stops if the command just run failed, with what it printed.
macro(check what)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}) without dpkg:\n${log}")
  endif()
endmacro()

# The lists are quoted, each a single argument.
execute_process(
  COMMAND "${CMAKE_COMMAND}" --preset package -S "${SOURCE}" -B "${build}" -G "${GENERATOR}"
          "-DBITWISE_PACKAGES=RPM;TGZ" "-DCMAKE_IGNORE_PATH=${folders}" -DBUILD_TESTING=OFF
  OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
check("the package preset's configure, asked for RPM;TGZ")
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${build}" OUTPUT_VARIABLE log ERROR_VARIABLE log
                RESULT_VARIABLE status)
check("the build")
execute_process(COMMAND cpack --config "${build}/CPackConfig.cmake" -B "${OUT}/packages"
                OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
check("cpack")

execute_process(COMMAND find . -maxdepth 1 -type f -printf "%P\\n" COMMAND env LC_ALL=C sort
                WORKING_DIRECTORY "${OUT}/packages" OUTPUT_VARIABLE made)
set(rpm "bitwise-[0-9.]+-1\\.[^.\n]+\\.rpm")
set(tgz "bitwise-[0-9.]+-linux-[^.\n]+\\.tar\\.gz")
if(NOT made MATCHES "^${rpm}\n${rpm}\\.sha256\n${tgz}\n${tgz}\\.sha256\n$")
  message(FATAL_ERROR "without dpkg, the packages made are not one .rpm and one .tar.gz with their checksums:\n${made}")
endif()
file(REMOVE_RECURSE "${bin}")
message("without dpkg: ${made}")
