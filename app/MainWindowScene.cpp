#include "app/MainWindowScene.h"

#include "app/MainClient.h"
#include "app/MessageBoxes.h"
#include "desktop/ButtonGroupAccessible.h"
#include "drawing/Look.h"
#include "drawing/PictureProvider.h"
#include "input/PhysicalKeys.h"

#include <QQuickWindow>

MainWindowScene::MainWindowScene(MainClient &client, QuickMessageBoxes &boxes) {
    QObject::connect(&m_engine, &QQmlApplicationEngine::warnings, &m_engine,
                     [this](const QList<QQmlError> &warnings) {
                         for (const QQmlError &w : warnings)
                             m_errors += w.toString() + QLatin1Char('\n');
                     });
    // Screen readers see a group's keys through this bridge; it must be there before the first
    // group is made, whose accessible attachment a listening reader asks about at once.
    ButtonGroupAccessible::install();
    // The module lives under the import path that later Qt versions use by default.
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine.addImageProvider(QStringLiteral("pictures"), new PictureProvider(m_pictures));
    m_engine.setInitialProperties({{QStringLiteral("client"), QVariant::fromValue(&client)},
                                   {QStringLiteral("boxes"), QVariant::fromValue(&boxes)}});
    m_engine.load(QUrl(QStringLiteral("qrc:/qt/qml/QsClient/app/qml/Main.qml")));
    // The engine's own, which the window's items have read as they were made: the module's
    // types are known once the window has imported it.
    m_look = m_engine.singletonInstance<Look *>(qmlTypeId("QsClient", 1, 0, "Look"));
    const auto roots = m_engine.rootObjects();
    if (!roots.isEmpty())
        m_window = qobject_cast<QQuickWindow *>(roots.first());
    if (m_window)
        m_keys = std::make_unique<PhysicalKeys>(m_window);
}

// Where the keys' class is known. Made after the engine, they stop following the window before
// the engine takes it apart.
MainWindowScene::~MainWindowScene() = default;
