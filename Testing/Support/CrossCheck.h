// The independent cross-checks of the tests: Debian's Python with olefile and ezdxf, the
// check scripts kept with the test support, and running them with an argument vector.
#pragma once

#include <string>
#include <vector>

namespace zr::test
{

// The Python the build found (with olefile and ezdxf installed).
std::string Python();
// The path of a check script ("cfb_check.py", "props_dump.py", "dxf_check.py" ...).
std::string Script(const std::string& name);

// Runs a program (args[0] is its path; no shell) and gives what it wrote to its standard
// output; status is its exit status, -1 when it did not end normally or could not start.
std::string RunProgram(const std::vector<std::string>& args, int& status);
// Runs a check script with Python and gives its exit status (its output goes to the test's).
int RunScript(const std::string& name, const std::vector<std::string>& args);

} // namespace zr::test
