#pragma once

class QProcess;

namespace ov {

// Makes the children `process` starts die with this program: the kernel sends them SIGKILL
// when the program ends, also when it is killed and cannot clean up. A child whose program
// is already gone by the time it runs exits at once.
void dieWithProgram(QProcess& process);

// Ends the child of `process`, if one runs, and returns once it is reaped, so the QProcess
// may be destroyed or started again at once. The child is asked first (SIGTERM) and given
// `graceMs` to end by itself (the vocal worker removes its work folder then), then killed.
// The wait after the kill is long enough for a heavily loaded machine; only a child stuck
// in the kernel outlasts it.
void endChild(QProcess& process, int graceMs = 300);

} // namespace ov
