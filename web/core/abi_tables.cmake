# Writes the C++ table of every enumerator that crosses into the web page, so
# that the page reads the numbers from the core instead of copying them:
#   cmake -DSOURCE_ROOT=<src> -DABI_HEADER=<drill_abi.h> -DTOOLS_HEADER=<tools_abi.h> -DOUTPUT=<abi_tables.inc> -P abi_tables.cmake
# Each entry names the page's table, the C++ enum (qualified as the code
# spells it) and the header that declares it; the enumerators are read from
# that header's declaration `enum class Name : std::int32_t { ... }`.
set(published
  "Text|WebText|${ABI_HEADER}"
  "ControlField|ControlField|${TOOLS_HEADER}"
  "ControlText|ControlText|${TOOLS_HEADER}"
  "ProblemField|ProblemField|${TOOLS_HEADER}"
  "Constant|WebConstant|${ABI_HEADER}"
  "ControlKind|form::Kind|${SOURCE_ROOT}/form/controls.h"
  "ControlAlign|form::Align|${SOURCE_ROOT}/form/controls.h"
  "Mark|session::Mark|${SOURCE_ROOT}/session/mark.h"
  "Step|session::Drill::Step|${SOURCE_ROOT}/session/drill.h"
  "KeyboardKey|session::keyboard::Key|${SOURCE_ROOT}/session/keyboard.h"
  "KeyboardFocus|session::keyboard::Focus|${SOURCE_ROOT}/session/keyboard.h"
  "KeyboardAction|session::keyboard::Action|${SOURCE_ROOT}/session/keyboard.h"
  "ReviewText|ReviewText|${ABI_HEADER}"
  "ReviewColumn|session::review::Column|${SOURCE_ROOT}/session/review.h"
  "Palette|WebPalette|${ABI_HEADER}")

set(entries "")
foreach(item IN LISTS published)
  string(REPLACE "|" ";" parts "${item}")
  list(GET parts 0 table)
  list(GET parts 1 qualified)
  list(GET parts 2 header)
  string(REGEX REPLACE ".*::" "" short "${qualified}")
  file(READ "${header}" text)
  # Comments may hold commas and braces; drop them first.
  string(REGEX REPLACE "//[^\n]*" "" text "${text}")
  if(NOT text MATCHES "enum class ${short} : std::int32_t {([^}]*)}")
    message(FATAL_ERROR "${header} declares no `enum class ${short} : std::int32_t`")
  endif()
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t\n]*=?[ \t\n]*[0-9]*[ \t\n]*,?" enumerators "${CMAKE_MATCH_1}")
  foreach(enumerator IN LISTS enumerators)
    string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" name "${enumerator}")
    # The page spells names in lower camel case: StatusLine -> statusLine.
    string(SUBSTRING "${name}" 0 1 first)
    string(SUBSTRING "${name}" 1 -1 rest)
    string(TOLOWER "${first}" first)
    string(APPEND entries "    {u\"${table}\", u\"${first}${rest}\", static_cast<std::int32_t>(${qualified}::${name})},\n")
  endforeach()
endforeach()

file(CONFIGURE OUTPUT "${OUTPUT}" CONTENT "// Written by web/core/abi_tables.cmake from the headers; not to be edited.
${entries}" @ONLY)
