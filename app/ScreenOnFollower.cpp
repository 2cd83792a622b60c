#include "app/ScreenOnFollower.h"

void ScreenOnFollower::follow(QObject *route, const std::function<void(bool)> &setInhibited) {
    const ClientFields &fields = m_fields;
    // The route is the connection's context: its own end ends the connection with it.
    QObject::connect(&fields, &ClientFields::screenOnChanged, route,
                     [&fields, setInhibited] { setInhibited(fields.screenOn()); });
    setInhibited(fields.screenOn());
}
