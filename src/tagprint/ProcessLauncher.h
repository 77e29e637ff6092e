#pragma once

#include "tagprint/ProgramLauncher.h"

#include <QObject>

#include <memory>

namespace tagprint {

// The program's launcher, over QProcess. Programs still running when it is
// destroyed are killed (QProcess ends what it started) and no handler runs
// after that, so it lives as long as the program does.
class ProcessLauncher : public ProgramLauncher
{
public:
    ProcessLauncher();
    ~ProcessLauncher() override;

    void start(const ProgramStart& what, EndHandler onEnd) override;

private:
    // Parent of the running processes and context of every queued report.
    std::unique_ptr<QObject> m_owner;
};

} // namespace tagprint
