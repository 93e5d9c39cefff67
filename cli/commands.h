// Commands of vfdctl. Each takes the whole argument list (program name
// first) and returns the exit status: 0 success, 1 link or drive error,
// 2 usage error.
#pragma once

#include <QStringList>

int cmdPorts(const QStringList &arguments);
int cmdRead(const QStringList &arguments);
int cmdWrite(const QStringList &arguments);
int cmdPoll(const QStringList &arguments);
int cmdProfiles(const QStringList &arguments);
int cmdDump(const QStringList &arguments);
int cmdRecord(const QStringList &arguments);
