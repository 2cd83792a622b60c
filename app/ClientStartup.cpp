#include "app/ClientStartup.h"

#include "app/MessageBoxes.h"
#include "desktop/CompositorIdleInhibitor.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QQuickWindow>
#include <QThreadPool>

ClientStartup::ClientStartup(QuickMessageBoxes &boxes, SettingsFile settingsFile,
                             DiscoveryEndpoints endpoints)
    : m_client(boxes, std::move(settingsFile), std::move(endpoints)), m_scene(m_client, boxes) {}

// The compositor's inhibitor ends before the window and its surface go.
ClientStartup::~ClientStartup() = default;

ClientStartup::ReadAhead::ReadAhead() {
    QThreadPool::globalInstance()->start([] {
        QFontDatabase::families();
        QImageReader::supportedImageFormats();
    });
}

bool ClientStartup::start() {
    if (!window())
        return false;
    return m_client.start(window()->width(), window()->height());
}

void ClientStartup::keepScreenOn() {
    m_client.useSessionBus();
    if (!window())
        return;
    m_compositorIdle = std::make_unique<CompositorIdleInhibitor>(*window());
    ClientFields *fields = m_client.fields();
    const auto followOption = [this, fields] {
        m_compositorIdle->setInhibited(fields->screenOn());
    };
    QObject::connect(fields, &ClientFields::screenOnChanged, m_compositorIdle.get(), followOption);
    followOption();
}
