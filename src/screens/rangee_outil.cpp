#include "screens/rangee_outil.h"

#include "interface/ui.h"

float rangeeOutil(dessin& d, const std::string& id, std::function<void()> action, float y) {
    const float h = zoneClic(id, std::move(action), 116, y, 1172, 74);
    d.arrondi(melange(0xFF16121F, 0xFF1E1929, h), 116, y, 1172, 74, 14);
    d.contour(melange(0x10FFFFFF, 0x778B5CF6, h), 116.5F, y + 0.5F, 1171, 73, 14, 1);
    return h;
}
