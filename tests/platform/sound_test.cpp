#include "platform/sound.h"

#include <sys/stat.h>
#include <sndfile.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdint>
#include <cstdlib>

#include "platform/audio_backend.h"
#include "platform/audio_output.h"
#include "platform/base_path.h"
#include "platform/pacing.h"
#include "platform/pcm_render.h"
#include "tests/platform/wave_image.h"
#include "tests/support/recording_audio_output.h"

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
    void initTestCase() {
        setAudioBackend(zorblyAudioBackend());
        // The recorded sink is this test's alone: the programs other tests
        // start play into the server's default one, out of its recordings.
        const QByteArray sink = qgetenv("ZORBLY_NULL_SINK");
        if (!sink.isEmpty()) qputenv("PULSE_SINK", sink);
    }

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

    // A window's files together hold at most their part of its sound budget:
    // a file that would take them past it is not read, a smaller one after it
    // still is.
    void loadSoundsHoldsAWindowsFilesWithinItsBudget() {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString() + "/";
        BasePath = folder;
        const auto make = [&](const char* name, qint64 size) {
            QFile file(QString::fromStdString(folder + name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
        };
        // As many files of 7 MiB as fit, one more that does not, a small one.
        const qint64 seven = 7 * 1024 * 1024;
        const std::size_t fit = kMaxHeldSoundBytes / std::size_t(seven);
        std::vector<std::string> names;
        for (std::size_t i = 0; i <= fit; ++i) {
            names.push_back("big" + std::to_string(i) + ".wav");
            make(names.back().c_str(), seven);
        }
        make("small.wav", 1000);
        names.insert(names.end(), {"small.wav", "nothere.wav"});
        const std::vector<WaveData> sounds = LoadSounds(names);
        std::vector<qint64> sizes;
        for (const WaveData& sound : sounds) sizes.push_back(qint64(sound.bytes.size()));
        std::vector<qint64> expected(fit, seven);
        expected.insert(expected.end(), {0, 1000, 0});
        QCOMPARE(sizes, expected);
        QCOMPARE(sounds[fit].name, names[fit]);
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

        // Nor can it decode to more than a window's sounds may take: eight
        // channels at the highest rate, a second longer than fits, are cut
        // where the samples fill the budget.
        const std::size_t frames =
            kMaxDecodedSoundBytes / (2 * kMaxChannels) + std::size_t{kMaxSampleRate};
        const std::optional<Pcm> wide = decodeWave(
            testing::waveImage(kMaxSampleRate, kMaxChannels, 16, std::string(frames * 16, '\x01')));
        QVERIFY(wide.has_value());
        QCOMPARE(wide->samples.size() * sizeof(std::int16_t), kMaxDecodedSoundBytes);
    }

    // For a device that will not take the file's format: channels spread or
    // mixed, the rate changed, the samples written in the device's format.
    void rendersForAnotherDeviceFormat() {
        auto format = [](int rate, int channels, PcmFormat::Sample sample) {
            return PcmFormat{rate, channels, sample};
        };
        const Pcm mono{22050, 1, {0, 16384, -16384, 8192}};

        // Same layout: the samples as they are.
        const QByteArray same = renderPcm(mono, format(22050, 1, PcmFormat::Int16));
        QCOMPARE(same.size(), qsizetype{8});
        QCOMPARE(reinterpret_cast<const std::int16_t*>(same.constData())[1], std::int16_t{16384});

        // Twice the rate, stereo, floating point: every second frame lies
        // halfway between two samples, both channels alike.
        const QByteArray wide = renderPcm(mono, format(44100, 2, PcmFormat::Float));
        QCOMPARE(wide.size(), qsizetype(8 * 2 * sizeof(float)));
        const auto* f = reinterpret_cast<const float*>(wide.constData());
        const std::vector<float> expected{0, 0.25f, 0.5f, 0, -0.5f, -0.125f, 0.25f, 0.25f};
        for (std::size_t frame = 0; frame < expected.size(); ++frame) {
            QCOMPARE(f[2 * frame], expected[frame]);
            QCOMPARE(f[2 * frame + 1], expected[frame]);
        }

        // Stereo to mono 8-bit: the channels averaged, 128 the silence.
        const Pcm stereo{8000, 2, {32767, -32768, 16384, 16384}};
        const QByteArray narrow = renderPcm(stereo, format(8000, 1, PcmFormat::UInt8));
        QCOMPARE(narrow.size(), qsizetype{2});
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(narrow[0])), 128);
        QCOMPARE(static_cast<int>(static_cast<unsigned char>(narrow[1])), 192);

        QVERIFY(renderPcm(mono, PcmFormat()).isEmpty());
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

    // Every encoding plays at the level it was recorded at: a quiet float or
    // Vorbis file stays as quiet as its 16-bit twin, and a float file louder
    // than full scale is clipped, not wrapped round.
    void soundsPlayAtTheirRecordedLevel_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("decibels");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        const struct {
            const char* name;
            int format;
        } encodings[] = {{"16-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                         {"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
                         {"double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE},
                         {"Vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS}};
        for (const auto& encoding : encodings) {
            // -60 dBFS peaks at 33 of 32767, -6 dBFS at 16423; Vorbis is
            // lossy, so its peaks are allowed a decibel or so either way.
            const bool lossy = (encoding.format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS;
            QTest::newRow(qPrintable(QString("%1 at -60 dBFS").arg(encoding.name)))
                << encoding.format << -60.0 << (lossy ? 27 : 32) << (lossy ? 40 : 34);
            QTest::newRow(qPrintable(QString("%1 at -6 dBFS").arg(encoding.name)))
                << encoding.format << -6.0 << (lossy ? 14600 : 16400) << (lossy ? 18500 : 16450);
        }
        QTest::newRow("float at +6 dBFS") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 6.0 << 32767
                                          << 32767;
    }

    void soundsPlayAtTheirRecordedLevel() {
        QFETCH(int, format);
        QFETCH(double, decibels);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        const std::optional<Pcm> pcm = decodeWave(soundFile(format, std::pow(10.0, decibels / 20)));
        QVERIFY(pcm.has_value());
        int peak = 0;
        for (std::int16_t s : pcm->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        QVERIFY2(peak >= lowest && peak <= highest, qPrintable(QString::number(peak)));
    }

    // The real output: a wave file through the sound server into the null sink
    // that the test services start, recorded from the sink's monitor.
    void realOutputReachesTheSpeakers() {
        const QByteArray sink = testSink();
        if (sink.isEmpty()) return;
        const WaveData tada = LoadSound("tada.wav");
        const Pcm pcm = decodeWave(tada.bytes).value();
        const QByteArray raw = recordFromSink(sink, [&] {
            PlaySound(tada, kSoundWait);
            // What the next sound of a game would do at once: the waited one
            // must have been heard to its end by now.
            StopSound();
        }, pcm.seconds());
        expectHeardWhole(raw, pcm);
    }

    // A child clicking fast: thousands of sounds, each cut off by the next
    // at a random moment, into the real sink. The output must come through
    // it whole and still play the next sound to its end.
    void soundsCutOffByTheNextKeepTheOutputWhole() {
        const QByteArray sink = testSink();
        if (sink.isEmpty()) return;
        // Ticks of 10 to 40 ms end on their own as often as they are cut
        // off, so sounds also start just as the last one runs dry.
        const std::vector<WaveData> sounds{namedWave("tick.wav", 0.01), namedWave("tock.wav", 0.04),
                                           LoadSound("uhoh.wav"), LoadSound("tada.wav")};
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        for (int i = 0; i < 2000; ++i) {
            const int roll = random.bounded(100);
            if (roll < 3) {
                StopSound();
            } else {
                // A waited sound here would take its whole length; the pause
                // after it stands in for the part of it that is heard.
                PlaySound(sounds[static_cast<std::size_t>(random.bounded(4))], kSoundAsync);
            }
            Delay(random.bounded(51) / 1000.0);
        }
        StopSound();
        const WaveData tada = LoadSound("tada.wav");
        const Pcm pcm = decodeWave(tada.bytes).value();
        const QByteArray raw = recordFromSink(sink, [&] { PlaySound(tada, kSoundWait); },
                                              pcm.seconds());
        expectHeardWhole(raw, pcm);
    }

    // In the desktop's volume mixer the stream is Zorbly's, with its icon.
    void streamIsNamedInTheMixer() {
        const QByteArray sink = testSink();
        if (sink.isEmpty()) return;
        PlaySound(namedWave("long.wav", 3.0), kSoundAsync);
        QString listed;
        for (int tries = 0; tries < 40 && !listed.contains("application.name"); ++tries) {
            Delay(0.05);
            QProcess pactl;
            pactl.start("pactl", {"list", "sink-inputs"});
            QVERIFY(pactl.waitForFinished());
            listed = QString::fromUtf8(pactl.readAllStandardOutput());
        }
        StopSound();
        QVERIFY2(listed.contains("application.name = \"Zorbly\""), qPrintable(listed));
        QVERIFY2(listed.contains("application.icon_name = \"org.zorbly.Zorbly\""),
                 qPrintable(listed));
        QVERIFY2(listed.contains("application.id = \"org.zorbly.Zorbly\""), qPrintable(listed));
    }

private:
    // A one-second 440 Hz tone of the given peak in libsndfile's format.
    static std::string soundFile(int format, double peak) {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("tone"));
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = 1;
        info.format = format;
        SNDFILE* file = sf_open(path.constData(), SFM_WRITE, &info);
        if (file == nullptr) return {};
        // Written as given, past full scale too.
        sf_command(file, SFC_SET_NORM_DOUBLE, nullptr, SF_TRUE);
        sf_command(file, SFC_SET_CLIPPING, nullptr, SF_FALSE);
        std::vector<double> tone(22050);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = peak * std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / 22050);
        sf_write_double(file, tone.data(), static_cast<sf_count_t>(tone.size()));
        sf_close(file);
        QFile written(QString::fromLocal8Bit(path));
        if (!written.open(QIODevice::ReadOnly)) return {};
        return written.readAll().toStdString();
    }

    // The name of the test sink, with the real output installed; empty
    // (and the test skipped or failed) where there is none. Under the test
    // services a sink that did not start fails the test: the real output
    // would otherwise go untested with every test passing.
    QByteArray testSink() {
        const QByteArray sink = qgetenv("ZORBLY_NULL_SINK");
        if (sink.isEmpty()) {
            if (qEnvironmentVariableIsSet("ZORBLY_TEST_SERVICES"))
                QTest::qFail("the test services' PulseAudio sink did not start", __FILE__,
                             __LINE__);
            else
                QTest::qSkip("no PulseAudio null sink (run under scripts/with-test-services.sh)",
                             __FILE__, __LINE__);
            return {};
        }
        setAudioOutput(nullptr);
        setPaceFactor(1);
        BasePath = kSoundFolder;
        return sink;
    }

    // What reaches the sink's monitor while play() runs and until the
    // recording runs past the end of a sound of the given length.
    static QByteArray recordFromSink(const QByteArray& sink, const std::function<void()>& play,
                                     double seconds) {
        QProcess recorder;
        recorder.start("parec",
                       {"-d", QString::fromUtf8(sink) + ".monitor", "--raw", "--format=s16le",
                        "--channels=1", "--rate=22050", "--latency-msec=20"});
        if (!recorder.waitForStarted()) return {};
        Delay(0.5);  // let the recording stream connect before the sound starts
        // Only what comes after this point counts.
        recorder.readAllStandardOutput();
        play();
        // The monitor delivers in blocks and late, so keep reading until the
        // recording runs past the end of the sound, or give up after a while.
        const auto wanted = static_cast<qsizetype>((seconds + 0.3) * 22050) * 2;
        QByteArray raw;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 5000) {
            raw += recorder.readAllStandardOutput();
            const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
            const auto count = raw.size() / 2;
            const auto first = std::find_if(samples, samples + count, isLoud);
            if ((samples + count - first) * 2 >= wanted) break;
            Delay(0.05);
        }
        recorder.terminate();
        recorder.waitForFinished();
        return raw + recorder.readAllStandardOutput();
    }

    static bool isLoud(std::int16_t sample) { return std::abs(static_cast<int>(sample)) > 2000; }

    // The whole sound came through, its ringing end included: all but a few
    // of its loud samples, and its last loud sample as long after its first
    // as in the file. A sound cut off even 20 ms early fails the second.
    static void expectHeardWhole(const QByteArray& raw, const Pcm& pcm) {
        const auto* heard = reinterpret_cast<const std::int16_t*>(raw.constData());
        const std::size_t heardCount = static_cast<std::size_t>(raw.size()) / 2;
        const auto span = [](const std::int16_t* samples, std::size_t count) {
            const auto first = std::find_if(samples, samples + count, isLoud);
            const auto last = std::find_if(std::reverse_iterator(samples + count),
                                           std::reverse_iterator(first), isLoud);
            return first == samples + count ? 0.0 : (last.base() - first) / 22050.0;
        };
        const auto arrived = std::count_if(heard, heard + heardCount, isLoud);
        const auto played = std::count_if(pcm.samples.begin(), pcm.samples.end(), isLoud);
        const double heardSpan = span(heard, heardCount);
        const double playedSpan = span(pcm.samples.data(), pcm.samples.size());
        const QString said = QString("%1 of %2 loud samples arrived, over %3 s of %4 s")
                                 .arg(arrived)
                                 .arg(played)
                                 .arg(heardSpan)
                                 .arg(playedSpan);
        qInfo("%s", qPrintable(said));
        QVERIFY2(arrived * 1000 >= played * 995, qPrintable(said));
        QVERIFY2(heardSpan > playedSpan - 0.01 && heardSpan < playedSpan + 0.05,
                 qPrintable(said));
    }
};

}  // namespace zorbly

QTEST_MAIN(zorbly::SoundTest)
#include "sound_test.moc"
