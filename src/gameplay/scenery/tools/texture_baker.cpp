/*
 * On a press of the space key, blits a blank square picture through the material into the render
 * texture, copies a corner of the result back and writes it out as a JPEG. The picture is the
 * source of the blit first and the destination of the copy afterwards. A render texture smaller
 * than the picture, or a failed write, ends in an exception.
 */
#include "gameplay/scenery/tools/texture_baker.h"

#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "core/utility/files.h"
#include "engine/base/log.h"
#include "engine/data/date_time.h"
#include "engine/graphics/graphics.h"
#include "engine/platform/input.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {

/// The local time in steps of 100 nanoseconds since the start of year 1.
int64_t LocalTicks() {
    constexpr int64_t kDaysBefore1970 = 719'162, kTicksPerMilli = 10'000;
    // A reading of 0 milliseconds gives 621,355,968,000,000,000 ticks.
    return (DateTime::Now().ToUnixMillis() + kDaysBefore1970 * kMillisPerDay) * kTicksPerMilli;
}

void CopyBottomLeft(const Texture& from, Texture& to) {
    if (from.Width() < to.Width() || from.Height() < to.Height())
        throw std::invalid_argument(
            fmt::format("the render texture is smaller than {} x {}", to.Width(), to.Height()));
    // Skips the rows above the wanted part: from 256 rows to 128, copying starts at row 128.
    const int top = from.Height() - to.Height();
    for (int y = 0; y < to.Height(); ++y)
        to.Write({0, y, to.Width(), 1}, from.Texels().subspan(size_t(top + y) * from.Width(), to.Width()));
}

}  // namespace

PW_COMPONENT(BlitToTex);

void BlitToTex::Describe(Fields& fields) {
    fields("Rt", Rt);
    fields("Mat", Mat);
}

void BlitToTex::OnFrame() {
    if (!Input::KeyWentDown(Key::Space) || !Rt || !Mat) return;
    const TexturePtr picture = Texture::Create(kSide, kSide);
    picture->Fill({});
    Graphics::Blit(picture, *Rt->GetTexture(), *Mat);
    CopyBottomLeft(*Rt->GetTexture(), *picture);

    std::filesystem::create_directories(kFolder);
    const std::string path = fmt::format("{0}/{1}_outTex.jpg", kFolder, LocalTicks());
    if (!Utility::WriteFile(path, picture->EncodeJpeg())) throw std::runtime_error("cannot write " + path);
    EngineLog::Info("out put tex2d success:" + path);
}

}  // namespace pw
