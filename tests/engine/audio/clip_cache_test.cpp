// The clip cache: a clip made once is read back sample for sample; a changed key, a damaged file or a
// folder that cannot be written makes the clip again, and never gives a wrong one.
#include "engine/audio/clip_cache.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/sequencer.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Gives each test a fresh folder of its own, so no clip file from another test can be found by
// accident.
class ClipCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "clip-cache-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so pattern has to be a writable
        // string, and afterwards it holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // A clip whose samples say which call made it.
    std::function<AudioClip()> Maker(float mark) {
        // Counts its calls in made, so a test can tell a clip that was made from one that was read
        // back. The lambda holds this, so it must not outlive the fixture.
        return [this, mark] {
            ++made;
            return AudioClip::FromFloat("Tune", 22050, 1, {mark, -mark, 0.25f, 0.5f});
        };
    }
    std::string dir;
    int made = 0;
};

// The second call offers a maker with a different mark, so equal samples can only have come from
// the first clip. The "audio" folder does not exist beforehand; the cache has to create it for the
// read to work.
TEST_F(ClipCacheTest, AClipIsMadeOnceAndReadBackUntilItsKeyChanges) {
    ClipCache cache(dir + "/audio");
    const AudioClip first = cache.LoadOrMake("Tune", 7, Maker(0.1f));
    const AudioClip again = cache.LoadOrMake("Tune", 7, Maker(0.9f));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(again.floatSamples(), first.floatSamples());
    EXPECT_EQ(again.sampleRate(), 22050);
    EXPECT_EQ(again.name(), "Tune");

    const AudioClip changed = cache.LoadOrMake("Tune", 8, Maker(0.9f));
    EXPECT_EQ(made, 2) << "another key is another clip";
    EXPECT_FLOAT_EQ(changed.floatSamples()[0], 0.9f);
}

TEST_F(ClipCacheTest, ADamagedFileOrAnUnwritableFolderMakesTheClipAgain) {
    ClipCache cache(dir);
    const AudioClip good = cache.LoadOrMake("Tune", 7, Maker(0.1f));
    const std::string path = dir + "/Tune.clip";
    const std::string bytes = ClipCache::Encode(good, 7);
    // Every entry starts from bytes that are valid for key 7, so it is the damage and not the key
    // that must be noticed. The huge count overwrites bytes 32 to 39 with 2^63 - 1 in
    // little-endian order, a size that must be rejected before memory is reserved for it.
    const std::string damaged[] = {
        bytes.substr(0, bytes.size() - 1),                                      // cut short
        bytes + "x",                                                            // too long
        "GTCLIP01",                                                             // a header cut short
        std::string(bytes).replace(32, 8, "\xff\xff\xff\xff\xff\xff\xff\x7f"),  // a huge sample count
    };
    // The file is damaged afresh in each round, as the call before may have stored a good clip
    // again. The mark 0.3 differs from the stored 0.1, so an old sample slipping through would
    // show.
    for (const std::string& b : damaged) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << b;
        made = 0;
        const AudioClip clip = cache.LoadOrMake("Tune", 7, Maker(0.3f));
        EXPECT_EQ(made, 1);
        EXPECT_FLOAT_EQ(clip.floatSamples()[0], 0.3f);
    }

    std::ofstream(dir + "/plain-file") << "x";
    // A plain file stands where a parent folder is needed, so creating the folder fails whatever
    // permissions the test runs with.
    ClipCache nowhere(dir + "/plain-file/audio");
    made = 0;
    EXPECT_FLOAT_EQ(nowhere.LoadOrMake("Tune", 7, Maker(0.4f)).floatSamples()[0], 0.4f);
    EXPECT_FLOAT_EQ(ClipCache("").LoadOrMake("Tune", 7, Maker(0.5f)).floatSamples()[0], 0.5f);
    EXPECT_EQ(made, 2);
}

// Each call to tune builds a new Sequencer, so the equal pair shows that the fingerprint depends
// on content and not on the object. Each line after it changes a single input.
TEST(SequencerFingerprintTest, ChangesWithAnythingTheSamplesDependOn) {
    auto tune = [](float hz, const char* notes) {
        Sequencer s(64, 22050);
        SequencerPart part;
        part.voice.startHz = hz;
        Sequencer::ParseNotes(notes, part.notes, nullptr);
        s.AddPart(part);
        return s;
    };
    const uint64_t base = tune(440, "C4:1 E4:1").Fingerprint(true, 0.7f);
    EXPECT_EQ(tune(440, "C4:1 E4:1").Fingerprint(true, 0.7f), base);
    EXPECT_NE(tune(440, "C4:1 E4:2").Fingerprint(true, 0.7f), base);
    EXPECT_NE(tune(441, "C4:1 E4:1").Fingerprint(true, 0.7f), base);
    EXPECT_NE(tune(440, "C4:1 E4:1").Fingerprint(false, 0.7f), base);
    EXPECT_NE(tune(440, "C4:1 E4:1").Fingerprint(true, 0.6f), base);
}

}  // namespace
}  // namespace engine
