#pragma once

class QProcess;

namespace ov {

// Makes the children `process` starts die with this program: the kernel sends them SIGKILL
// when the program ends, also when it is killed and cannot clean up. A child whose program
// is already gone by the time it runs exits at once.
void dieWithProgram(QProcess& process);

} // namespace ov
