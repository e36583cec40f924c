#pragma once

namespace pw {

/// What a form needs to know of a hit tester that sorts its targets into screen tiles.
class TiledHitTester {
public:
    virtual bool IsInitialized() const = 0;
    virtual bool IsUseKarstMode() const = 0;
    virtual void UpdateTiles() = 0;

protected:
    ~TiledHitTester() = default;
};

}  // namespace pw
