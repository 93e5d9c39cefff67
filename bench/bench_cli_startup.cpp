// vfdctl's fixed cost: the time from its start to the end of a command that
// fails at its first request (the port does not exist), beside a bare Qt
// Core program that parses the same options, median of several runs each.
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double runTime(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    process.waitForFinished(10000);
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 21;
    const QStringList arguments { QStringLiteral("read"), QStringLiteral("0x3000"), QStringLiteral("--port"),
        QStringLiteral("/dev/no-such-port-for-the-benchmark") };
    std::vector<double> vfdctl, bare;
    for (int i = 0; i < runs; ++i) {
        vfdctl.push_back(runTime(QStringLiteral(VFDCTL_PATH), arguments));
        bare.push_back(runTime(QStringLiteral(BARE_CORE_PATH), arguments));
    }
    const double v = median(vfdctl);
    const double b = median(bare);
    std::printf("vfdctl up to its first request: median %.1f ms over %d runs\n", v, runs);
    std::printf("bare Qt Core program:           median %.1f ms\n", b);
    std::printf("vfdctl's fixed cost over it: %.1f ms (target at most 15)\n", v - b);
    return 0;
}
