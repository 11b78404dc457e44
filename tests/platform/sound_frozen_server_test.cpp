#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

#include "platform/audio_backend.h"
#include "platform/audio_output.h"
#include "platform/base_path.h"
#include "platform/pacing.h"
#include "platform/sound.h"

namespace zorbly {

// A sound server that takes the connection and then never answers, as a
// stopped or frozen one does: the window is never held for more than a
// second, every sound is silent and the game keeps its pace.
class SoundFrozenServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setAudioBackend(zorblyAudioBackend());
        setAudioOutput(nullptr);
        setPaceFactor(1);
        BasePath = ZORBLY_SOURCE_DIR "/assets/sounds/";
    }

    void soundsKeepTheirPaceAndNeverHoldTheWindow() {
        const WaveData uhoh = LoadSound("uhoh.wav");
        const WaveData tada = LoadSound("tada.wav");
        const double seconds = decodeWave(uhoh.bytes).value().seconds();
        QElapsedTimer elapsed;
        for (int round = 0; round < 3; ++round) {
            elapsed.start();
            PlaySound(uhoh, kSoundWait);
            const qint64 waited = elapsed.elapsed();
            QVERIFY2(waited >= static_cast<qint64>(seconds * 1000) - 5 &&
                         waited < static_cast<qint64>(seconds * 1000) + 1000,
                     qPrintable(QString::number(waited)));

            elapsed.restart();
            PlaySound(tada, kSoundAsync);
            StopSound();
            QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString::number(elapsed.elapsed())));
        }
    }
};

}  // namespace zorbly

int main(int argc, char** argv) {
    // The frozen server: a socket that is listened on, so that connecting
    // succeeds, and never accepted or read from.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("native"));
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(server, 16) != 0) {
        std::perror("frozen server");
        return 1;
    }
    qputenv("PULSE_SERVER", "unix:" + path);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        QApplication app(argc, argv);
        zorbly::SoundFrozenServerTest test;
        status = QTest::qExec(&test, argc, argv);
    }
    // The program's exit is not held either; the test's time limit says so.
    ::close(server);
    return status;
}

#include "sound_frozen_server_test.moc"
