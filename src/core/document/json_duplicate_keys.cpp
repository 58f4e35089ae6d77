/*
 * Scans JSON text once, byte by byte, for a key given twice in the same object. A stack of open
 * containers holds each object's keys so far and each array's position; when a key repeats, the
 * same stack is read from the outside in to spell its path. Strings are skipped whole, so brackets
 * and commas inside them are not taken for structure.
 */
#include "document/json_duplicate_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>

namespace vorendo {

namespace {

struct Container {
    bool object = false;
    QSet<QString> keys;
    QString key;          // the object's current key
    qsizetype index = 0;  // the array's current entry
};

// For {"a":[1,{"b":1,"b":2}]} the stack reads a, then index 1, then b, which gives "a[1].b".
QString pathOf(const QList<Container>& open) {
    QString path;
    for (const Container& c : open) {
        if (c.object) {
            if (!path.isEmpty()) path += u'.';
            path += c.key;
        } else {
            path += QStringLiteral("[%1]").arg(c.index);
        }
    }
    return path;
}

// Where the string starting at a quote ends: after its closing quote.
qsizetype stringEnd(QByteArrayView json, qsizetype at) {
    for (++at; at < json.size() && json[at] != '"'; ++at) {
        // Steps over the escaped character, so \" does not end the string.
        if (json[at] == '\\') ++at;
    }
    return at + 1;
}

// A string's text with its escapes decoded.
QString decodedString(QByteArrayView quoted) {
    return QJsonDocument::fromJson('[' + quoted.toByteArray() + ']').array().at(0).toString();
}

}  // namespace

std::optional<QString> firstDuplicateKey(QByteArrayView json) {
    QList<Container> open;
    bool keyNext = false;
    for (qsizetype at = 0; at < json.size();) {
        switch (json[at]) {
            case '{':
                open.append(Container{true, {}, {}, 0});
                keyNext = true;
                ++at;
                break;
            case '[':
                open.append(Container{});
                ++at;
                break;
            case '}':
            case ']':
                if (!open.isEmpty()) open.removeLast();
                // An empty object leaves keyNext set; without this, the "x" in [{},"x"] would be
                // taken for a key.
                keyNext = false;
                ++at;
                break;
            case ',':
                if (!open.isEmpty()) {
                    if (open.last().object) {
                        keyNext = true;
                    } else {
                        ++open.last().index;
                    }
                }
                ++at;
                break;
            case '"': {
                const qsizetype end = stringEnd(json, at);
                if (keyNext) {
                    Container& object = open.last();
                    object.key = decodedString(json.sliced(at, end - at));
                    if (object.keys.contains(object.key)) return pathOf(open);
                    object.keys.insert(object.key);
                    keyNext = false;
                }
                at = end;
                break;
            }
            default:
                ++at;
        }
    }
    return std::nullopt;
}

}  // namespace vorendo
