#pragma once

namespace ov::test {

// Counts Qt's "QProcess: Destroyed while process ... is still running" warnings, which mean
// that an owner went away and left its child running. Suites that start children install
// it in initTestCase() and expect zero in cleanupTestCase(). Other messages pass through.
class ProcessWarnings
{
public:
    static void install();
    static void uninstall();
    static int destroyedWhileRunning();
};

} // namespace ov::test
