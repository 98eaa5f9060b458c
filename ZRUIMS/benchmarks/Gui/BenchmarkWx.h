// Starting wx once for the window benchmarks of one program.
#pragma once

namespace zr::bench
{

// Starts wx and the framework's message source the first time (or finds wx already started);
// false without a display or when wx does not start. The answer is kept for the process.
bool StartWx();

} // namespace zr::bench
