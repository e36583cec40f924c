#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace pw::standin {

/// The script of a page that the Java side shows in front of the game. It closes once.
class Page : public Component {
public:
    void Open(const std::vector<std::string>& texts, std::function<void(bool completed)> closed);

protected:
    virtual void OnOpen(const std::vector<std::string>& texts) = 0;

    /// The back key.
    virtual void OnBack() { Close(false); }

    void Close(bool completed);

private:
    void OnFrame() override;

    std::function<void(bool)> closed_;
};

}  // namespace pw::standin
