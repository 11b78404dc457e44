#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include "platform/audio_backend.h"
#include "platform/audio_output.h"
#include "platform/base_path.h"
#include "platform/pacing.h"
#include "platform/sound.h"

namespace zorbly {

// The real output on a machine without any audio device: silent, and the
// game keeps the pace it would have with speakers.
class SoundNoDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        setAudioBackend(zorblyAudioBackend());
        setAudioOutput(nullptr);
        BasePath = ZORBLY_SOURCE_DIR "/assets/sounds/";
    }

    void waitedSoundStillTakesItsLength() {
        const WaveData uhoh = LoadSound("uhoh.wav");
        const double seconds = decodeWave(uhoh.bytes).value().seconds();
        setPaceFactor(1);
        QElapsedTimer elapsed;
        elapsed.start();
        PlaySound(uhoh, kSoundWait);
        QVERIFY(elapsed.elapsed() >= static_cast<qint64>(seconds * 1000) - 5);

        PlaySound(LoadSound("tada.wav"), kSoundAsync);
        StopSound();
    }
};

}  // namespace zorbly

int main(int argc, char** argv) {
    // A server address that leads nowhere: the audio stack finds no device,
    // whatever the machine has, and starts no sound server of its own.
    qputenv("PULSE_SERVER", "unix:/nonexistent/zorbly-no-audio");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorbly::SoundNoDeviceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sound_no_device_test.moc"
