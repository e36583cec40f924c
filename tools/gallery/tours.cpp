/*
 * Joins the four groups of tours into one list, in the order of the calls.
 */
#include "gallery/tours.h"

namespace pw::gallery {

Tours ScreenTours() {
    Tours all;
    for (const Tours& some : {PlayTours(), CashOutTours(), PrizeTours(), OlderTours()})
        all.insert(all.end(), some.begin(), some.end());
    return all;
}

}  // namespace pw::gallery
