#pragma once
// The hospital's in-house components, created by their programmatic id.

#include "db/Settings.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace ui { class Ui; }

namespace components {

// What every component is created with.
struct ComponentEnv {
    ui::Ui &ui;
    db::Settings settings;
};

class Component {
public:
    virtual ~Component() = default;
    virtual QString progId() const = 0;
};

// Creates components by programmatic id ("Anvelo.clsCurrentuser"). Tests can mark an id as
// missing to see start-up fail as it does on a workstation where it is not installed.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>(ComponentEnv &)>;

    // The registry with every component this program ships.
    static ComponentRegistry standard();

    void add(const QString &progId, Factory factory);
    void markMissing(const QString &progId) { m_missing.insert(progId.toLower()); }
    bool has(const QString &progId) const;
    QStringList ids() const;

    // nullptr when the id is unknown or marked missing.
    std::unique_ptr<Component> create(const QString &progId, ComponentEnv &env) const;

    // Typed creation; nullptr when missing or of another type.
    template <class T>
    std::unique_ptr<T> createAs(const QString &progId, ComponentEnv &env) const
    {
        std::unique_ptr<Component> c = create(progId, env);
        if (auto *t = dynamic_cast<T *>(c.get())) {
            c.release();
            return std::unique_ptr<T>(t);
        }
        return nullptr;
    }

    // "Cannot create object <id>. Register this DLL."
    static QString missingMessage(const QString &progId);

private:
    std::map<QString, std::pair<QString, Factory>> m_factories; // lower-cased id -> (id, factory)
    QSet<QString> m_missing;
};

// Registration of each component family, one function per folder.
void registerAnvelo(ComponentRegistry &r);
void registerCalvento(ComponentRegistry &r);
void registerStandardComponents(ComponentRegistry &r);

} // namespace components
