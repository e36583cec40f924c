#pragma once

namespace pw {

struct PhonePageWidgets;

/// Fills the page's labels and its title picture in the player's language.
class PhoneModuleVew {
public:
    explicit PhoneModuleVew(const PhonePageWidgets& page);

    /// The spin button shows the chances in hand, or offers one for an advertisement.
    void ShowStartButtonText() const;

private:
    void ShowHeadings() const;
    void ShowTitlePicture() const;

    const PhonePageWidgets& page_;
};

}  // namespace pw
