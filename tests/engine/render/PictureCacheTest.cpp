/*
 * Checks how decoded pictures are shared, kept and let go. The cache holds strong references up to
 * a byte budget, dropping the least recently held first, while a Sprite decodes through its
 * callback when pixels are needed and hands the result to the cache. Weak pointers and decode
 * counters make both visible.
 */
#include <gtest/gtest.h>

#include "engine/render/PictureCache.h"
#include "engine/render/Sprite.h"

using namespace sa;

namespace {

std::shared_ptr<const Picture> Square(int side) {
    return std::make_shared<const Picture>(side, side);
}

}  // namespace

TEST(PictureCacheTest, LetsTheLeastRecentlyNeededGoBeyondItsBudget) {
    PictureCache cache(100'000);  // two 100x100 pictures of 40,000 bytes
    auto a = Square(100), b = Square(100), c = Square(100);
    std::weak_ptr<const Picture> seenA = a, seenB = b, seenC = c;
    cache.Hold(a);
    cache.Hold(b);
    cache.Hold(a);  // a needed again: b is now the oldest
    cache.Hold(c);
    EXPECT_EQ(cache.count(), 2u);
    // Holding a twice counts it once: two pictures of 40,000 bytes, not three.
    EXPECT_EQ(cache.bytes(), 80'000u);

    // The test gives up its own references, so from here only the cache can keep a picture alive.
    a.reset();
    b.reset();
    c.reset();
    EXPECT_FALSE(seenA.expired());
    EXPECT_TRUE(seenB.expired()) << "the oldest is let go";
    EXPECT_FALSE(seenC.expired());

    cache.SetBudget(1);
    EXPECT_EQ(cache.count(), 1u) << "the newest stays even over the budget";
    EXPECT_FALSE(seenC.expired());
    EXPECT_TRUE(seenA.expired());
}

TEST(PictureCacheTest, APictureStillInUseOutlivesItsPlaceInTheCache) {
    PictureCache cache(0);
    auto kept = Square(10);
    cache.Hold(kept);
    cache.Hold(Square(10));
    EXPECT_EQ(cache.count(), 1u);
    EXPECT_EQ(kept->Width(), 10) << "still whole for whoever holds it";
}

TEST(PictureCacheTest, SpritesDecodeOnFirstNeedAndAgainOnlyAfterBeingLetGo) {
    auto cache = std::make_shared<PictureCache>(0);
    int decodes = 0;
    auto decoder = [&decodes]() -> std::optional<Picture> {
        ++decodes;
        Picture p(4, 2);
        p.Fill({1, 2, 3, 255});
        return p;
    };
    Sprite lazy("lazy", 4, 2, decoder, cache);
    Sprite other("other", 4, 2, decoder, cache);
    EXPECT_EQ(lazy.worldSize().x, 0.04f);
    EXPECT_EQ(decodes, 0) << "the size needs no pixels";

    auto held = lazy.pixels();
    EXPECT_EQ(lazy.pixels(), held);
    EXPECT_EQ(decodes, 1) << "decoded pixels are shared while alive";
    held.reset();

    other.pixels();  // the budget of 0 lets lazy's pixels go
    EXPECT_EQ(lazy.CopyPicture().GetPixel(3, 1), (Color32{1, 2, 3, 255}));
    // One decode for lazy, one for other, and one more for lazy after its pixels were let go.
    EXPECT_EQ(decodes, 3);
}

TEST(PictureCacheTest, ASpriteWhoseFileNoLongerMatchesItsSizeDrawsNothing) {
    int decodes = 0;
    auto wrongSize = [&decodes]() -> std::optional<Picture> {
        ++decodes;
        return Picture(8, 8);
    };
    Sprite changed("changed", 4, 2, wrongSize, std::make_shared<PictureCache>(1 << 20));
    EXPECT_FALSE(changed.pixels());
    EXPECT_TRUE(changed.CopyPicture().Empty());
    // Both calls above needed pixels, yet the decoder ran once, so the failed result is
    // remembered.
    EXPECT_EQ(decodes, 1) << "not decoded again every frame";
}
