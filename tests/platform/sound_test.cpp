#include "platform/sound.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/audio_backend.h"
#include "platform/base_path.h"
#include "platform/pacing.h"
#include "platform/pcm_render.h"
#include "tests/platform/wave_image.h"

namespace zorbly {
namespace {

const std::string kSoundFolder = ZORBLY_SOURCE_DIR "/assets/sounds/";

WaveData namedWave(const std::string& name, double seconds) {
    return {name, testing::toneWave(22050, seconds)};
}

}  // namespace

class SoundTest : public QObject {
    Q_OBJECT

private:
    RecordingAudioOutput* recorder_ = nullptr;

private slots:
    void initTestCase() { setAudioBackend(zorblyAudioBackend()); }

    void init() {
        setPaceFactor(0);
        auto recorder = std::make_unique<RecordingAudioOutput>();
        recorder_ = recorder.get();
        setAudioOutput(std::move(recorder));
    }

    void cleanup() {
        setAudioOutput(nullptr);
        recorder_ = nullptr;
        setPaceFactor(1);
    }

    void loadSoundReadsTheWholeFileOrNothing() {
        BasePath = kSoundFolder;
        const WaveData uhoh = LoadSound("uhoh.wav");
        QCOMPARE(uhoh.name, std::string("uhoh.wav"));
        QCOMPARE(static_cast<qint64>(uhoh.bytes.size()),
                 QFileInfo(QString::fromStdString(kSoundFolder + "uhoh.wav")).size());
        QVERIFY(decodeWave(uhoh.bytes).has_value());

        const WaveData missing = LoadSound("nothere.wav");
        QVERIFY(missing.empty());
        QCOMPARE(missing.name, std::string("nothere.wav"));

        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder.wav"));
        BasePath = dir.path().toStdString() + "/";
        QVERIFY(LoadSound("folder.wav").empty());
    }

    // Whatever a parent puts in the folder costs at most its own sound: a
    // FIFO or a device is not waited on, a huge file is not read.
    void loadSoundRefusesWhatIsNoSoundFile() {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        BasePath = folder;
        QVERIFY(::mkfifo((folder + "fifo.wav").c_str(), 0644) == 0);
        QVERIFY(::symlink("/dev/zero", (folder + "zero.wav").c_str()) == 0);
        // Sparse, so it takes no disk; a reader that tried would take seconds.
        QFile huge(QString::fromStdString(folder + "huge.wav"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(100 * 1024 * 1024));
        huge.close();
        const std::string fits = testing::toneWave(22050, 0.1);
        QFile small(QString::fromStdString(folder + "small.wav"));
        QVERIFY(small.open(QIODevice::WriteOnly) && small.write(fits.data(), qint64(fits.size())) > 0);
        small.close();

        ::alarm(20);  // a read that blocks ends the test instead of hanging it
        for (const char* name : {"fifo.wav", "zero.wav", "huge.wav"}) {
            QVERIFY2(LoadSound(name).empty(), name);
        }
        ::alarm(0);
        QCOMPARE(LoadSound("small.wav").bytes, fits);
    }

    // Our own wave files, as a child hears them: the format the script makes,
    // the lengths the games are paced by, never silent, never clipped.
    void waveFilesAreShortAndAudible_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("shortest");
        QTest::addColumn<double>("longest");
        for (const char* name :
             {"pboing1.wav", "lgbubble.wav", "chimes.wav", "skrplunk.wav", "zipecho.wav",
              "corkpop.wav", "laser2.wav", "mtlbong.wav", "hibong.wav", "boing.wav"}) {
            QTest::newRow(name) << QString(name) << 0.15 << 0.4;
        }
        QTest::newRow("uhoh.wav") << QString("uhoh.wav") << 0.4 << 0.6;
        for (const char* name : {"tada.wav", "conwin.wav", "space.wav"}) {
            QTest::newRow(name) << QString(name) << 0.8 << 1.2;
        }
    }

    void waveFilesAreShortAndAudible() {
        QFETCH(QString, file);
        QFETCH(double, shortest);
        QFETCH(double, longest);
        BasePath = kSoundFolder;
        const WaveData data = LoadSound(file.toStdString());
        const std::optional<Pcm> pcm = decodeWave(data.bytes);
        QVERIFY(pcm.has_value());
        QCOMPARE(pcm->sampleRate, 22050);
        QCOMPARE(pcm->channels, 1);
        QVERIFY2(pcm->seconds() >= shortest && pcm->seconds() <= longest,
                 qPrintable(QString::number(pcm->seconds())));
        int peak = 0;
        for (std::int16_t s : pcm->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        QVERIFY2(peak > 8000 && peak < 32767, qPrintable(QString::number(peak)));
    }

    void decodeConvertsToSixteenBitAndRejectsJunk() {
        // 8-bit unsigned stereo: two frames, left and right.
        const std::string eightBit =
            testing::waveImage(8000, 2, 8, std::string("\x80\xff\x00\x80", 4));
        const std::optional<Pcm> pcm = decodeWave(eightBit);
        QVERIFY(pcm.has_value());
        QCOMPARE(pcm->channels, 2);
        QCOMPARE(pcm->sampleRate, 8000);
        QCOMPARE(pcm->samples, (std::vector<std::int16_t>{0, 32512, -32768, 0}));
        QCOMPARE(pcm->seconds(), 2.0 / 8000);

        QVERIFY(!decodeWave("").has_value());
        QVERIFY(!decodeWave("this is not a sound at all, only some words").has_value());
        QVERIFY(!decodeWave(eightBit.substr(0, 20)).has_value());
    }

    // No file can hold a game longer than ten seconds, whatever its length.
    void longSoundsAreCutAfterTenSeconds() {
        const std::optional<Pcm> pcm = decodeWave(testing::toneWave(kMinSampleRate, 25.0));
        QVERIFY(pcm.has_value());
        QCOMPARE(pcm->seconds(), double(kMaxSoundSeconds));
        QCOMPARE(decodeWave(testing::toneWave(22050, 9.5))->seconds(), 9.5);
    }

    // For a device that will not take the file's format: channels spread or
    // mixed, the rate changed, the samples written in the device's format.
    void rendersForAnotherDeviceFormat() {
        auto format = [](int rate, int channels, QAudioFormat::SampleFormat sampleFormat) {
            QAudioFormat f;
            f.setSampleRate(rate);
            f.setChannelCount(channels);
            f.setSampleFormat(sampleFormat);
            return f;
        };
        const Pcm mono{22050, 1, {0, 16384, -16384, 8192}};

        // Same layout: the samples as they are.
        const QByteArray same = renderPcm(mono, format(22050, 1, QAudioFormat::Int16));
        QCOMPARE(same.size(), qsizetype{8});
        QCOMPARE(reinterpret_cast<const std::int16_t*>(same.constData())[1], std::int16_t{16384});

        // Twice the rate, stereo, floating point: every second frame lies
        // halfway between two samples, both channels alike.
        const QByteArray wide = renderPcm(mono, format(44100, 2, QAudioFormat::Float));
        QCOMPARE(wide.size(), qsizetype(8 * 2 * sizeof(float)));
        const auto* f = reinterpret_cast<const float*>(wide.constData());
        const std::vector<float> expected{0, 0.25f, 0.5f, 0, -0.5f, -0.125f, 0.25f, 0.25f};
        for (std::size_t frame = 0; frame < expected.size(); ++frame) {
            QCOMPARE(f[2 * frame], expected[frame]);
            QCOMPARE(f[2 * frame + 1], expected[frame]);
        }

        // Stereo to mono 8-bit: the channels averaged, 128 the silence.
        const Pcm stereo{8000, 2, {32767, -32768, 16384, 16384}};
        const QByteArray narrow = renderPcm(stereo, format(8000, 1, QAudioFormat::UInt8));
        QCOMPARE(narrow.size(), qsizetype{2});
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(narrow[0])), 128);
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(narrow[1])), 192);

        QVERIFY(renderPcm(mono, QAudioFormat()).isEmpty());
    }

    void playsInOrderAndCutsOffOnlyWhatStillPlays() {
        const WaveData drop = namedWave("drop.wav", 0.2);
        const WaveData move = namedWave("move.wav", 0.2);
        const WaveData reply = namedWave("reply.wav", 0.2);

        PlaySound(drop, kSoundWait);
        PlaySound(move, kSoundAsync);
        QVERIFY(recorder_->cutOff().empty());  // the waited one had finished
        PlaySound(reply, kSoundAsync);
        StopSound();
        StopSound();
        PlaySound(drop, kSoundWait);

        using E = RecordingAudioOutput::Event;
        const auto& events = recorder_->events();
        QCOMPARE(events.size(), std::size_t{6});
        const std::vector<std::pair<E::Kind, std::string>> expected{
            {E::Play, "drop.wav"}, {E::Play, "move.wav"}, {E::Play, "reply.wav"},
            {E::Stop, ""},         {E::Stop, ""},         {E::Play, "drop.wav"}};
        const std::vector<int> flags{kSoundWait, kSoundAsync, kSoundAsync, 0, 0, kSoundWait};
        for (std::size_t i = 0; i < events.size(); ++i) {
            QCOMPARE(events[i].kind, expected[i].first);
            QCOMPARE(events[i].name, expected[i].second);
            QCOMPARE(events[i].flags, flags[i]);
        }
        QCOMPARE(recorder_->cutOff(), (std::vector<std::string>{"move.wav", "reply.wav"}));
        QCOMPARE(recorder_->sounds(),
                 (std::vector<std::string>{"drop.wav", "move.wav", "reply.wav", "drop.wav"}));
    }

    void unplayableSoundBeepsAndPausesOneSecond_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("flags");
        QTest::newRow("missing file") << QByteArray() << kSoundWait;
        QTest::newRow("missing file, not waiting") << QByteArray() << kSoundAsync;
        QTest::newRow("not a wave") << QByteArray("RIFF....WAVEjunk") << kSoundWait;
        const auto wave = [](int rate, int channels, int frames) {
            const std::string image =
                testing::waveImage(rate, channels, 16, std::string(std::size_t(2 * channels * frames), '\x10'));
            return QByteArray(image.data(), qsizetype(image.size()));
        };
        QTest::newRow("49 Hz") << wave(49, 1, 200) << kSoundWait;
        QTest::newRow("a rate below any device's") << wave(kMinSampleRate - 1, 1, 2000) << kSoundWait;
        QTest::newRow("a rate above any device's") << wave(kMaxSampleRate + 1, 1, 2000) << kSoundAsync;
        QTest::newRow("32 channels") << wave(22050, 32, 2000) << kSoundWait;
        QTest::newRow("a header but no samples") << wave(22050, 1, 0) << kSoundWait;
    }

    void unplayableSoundBeepsAndPausesOneSecond() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, flags);
        PlaySound(namedWave("bean.wav", 0.3), kSoundAsync);
        setPaceFactor(1);
        QElapsedTimer elapsed;
        elapsed.start();
        PlaySound({"broken.wav", bytes.toStdString()}, flags);
        QVERIFY2(elapsed.elapsed() >= 950, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(recorder_->sounds(), (std::vector<std::string>{"bean.wav", "beep"}));
        // A beep is not a sound of the player: what was playing goes on.
        QVERIFY(recorder_->cutOff().empty());
    }

    // With a recorder nothing waits for a device, as with no device at all:
    // the pause is PlaySound's own.
    void waitingPlayTakesTheSoundsLength() {
        setPaceFactor(1);
        QElapsedTimer elapsed;
        elapsed.start();
        PlaySound(namedWave("wall.wav", 0.3), kSoundWait);
        QVERIFY2(elapsed.elapsed() >= 295, qPrintable(QString::number(elapsed.elapsed())));

        elapsed.restart();
        PlaySound(namedWave("long.wav", 2.0), kSoundAsync);
        QVERIFY2(elapsed.elapsed() < 1000, qPrintable(QString::number(elapsed.elapsed())));
    }

    // The real output: a wave file through Qt Multimedia into the null sink
    // that the test services start, recorded from the sink's monitor.
    void realOutputReachesTheSpeakers() {
        const QByteArray sink = qgetenv("ZORBLY_NULL_SINK");
        if (sink.isEmpty())
            QSKIP("no PulseAudio null sink (run under scripts/with-test-services.sh)");
        setAudioOutput(nullptr);
        setPaceFactor(1);
        BasePath = kSoundFolder;
        const WaveData tada = LoadSound("tada.wav");
        const std::optional<Pcm> pcm = decodeWave(tada.bytes);
        QVERIFY(pcm.has_value());

        QProcess recorder;
        recorder.start("parec",
                       {"-d", QString::fromUtf8(sink) + ".monitor", "--raw", "--format=s16le",
                        "--channels=1", "--rate=22050", "--latency-msec=20"});
        QVERIFY(recorder.waitForStarted());
        Delay(0.5);  // let the recording stream connect before the sound starts
        PlaySound(tada, kSoundWait);
        // What the next sound of a game would do at once: the waited one must
        // have been heard to its end by now.
        StopSound();

        // The monitor delivers in blocks and late, so keep reading until the
        // recording runs past the end of the sound, or give up after a while.
        constexpr int kLoud = 2000;
        const auto wanted = static_cast<qsizetype>((pcm->seconds() + 0.3) * 22050) * 2;
        QByteArray raw;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            raw += recorder.readAllStandardOutput();
            const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
            const auto count = raw.size() / 2;
            const auto first = std::find_if(samples, samples + count, [](std::int16_t s) {
                return std::abs(static_cast<int>(s)) > kLoud;
            });
            if ((samples + count - first) * 2 >= wanted) break;
            Delay(0.05);
        }
        recorder.terminate();
        QVERIFY(recorder.waitForFinished());
        raw += recorder.readAllStandardOutput();

        auto loudSamples = [](const std::int16_t* samples, std::size_t count) {
            return std::count_if(samples, samples + count, [](std::int16_t s) {
                return std::abs(static_cast<int>(s)) > kLoud;
            });
        };
        const auto arrived = loudSamples(reinterpret_cast<const std::int16_t*>(raw.constData()),
                                         static_cast<std::size_t>(raw.size()) / 2);
        const auto played = loudSamples(pcm->samples.data(), pcm->samples.size());
        // Most of the sound, the ringing end included, must have come through.
        QVERIFY2(arrived > played * 8 / 10,
                 qPrintable(QString("%1 of %2 loud samples arrived").arg(arrived).arg(played)));
    }
};

}  // namespace zorbly

QTEST_MAIN(zorbly::SoundTest)
#include "sound_test.moc"
