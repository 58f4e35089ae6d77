#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace orcus {
class zip_archive;
class zip_archive_stream;
}  // namespace orcus

namespace vorendo {

// The parts of a workbook's ZIP archive, through liborcus's own reader, for
// what its document model leaves out. Throws what liborcus throws.
class WorkbookArchive {
public:
    explicit WorkbookArchive(const std::string& path);
    ~WorkbookArchive();
    WorkbookArchive(const WorkbookArchive&) = delete;
    WorkbookArchive& operator=(const WorkbookArchive&) = delete;

    // The entry's bytes; empty when the archive has none of that name.
    std::string part(const std::string& entry) const;

private:
    std::unique_ptr<orcus::zip_archive_stream> stream_;
    std::unique_ptr<orcus::zip_archive> archive_;
};

struct XmlAttribute {
    std::string_view ns;  // the namespace's URI
    std::string_view name;
    QString value;
};
using XmlAttributes = QList<XmlAttribute>;

// The value of an attribute by its namespace and name; empty when it has none.
QString attributeOf(const XmlAttributes& attributes, std::string_view ns, std::string_view name);
bool hasAttribute(const XmlAttributes& attributes, std::string_view ns, std::string_view name);

// What an XML part says, element by element, namespaces resolved to their URIs.
struct XmlEvents {
    std::function<void(std::string_view ns, std::string_view name, const XmlAttributes&)> start;
    std::function<void(std::string_view ns, std::string_view name)> end;
    std::function<void(std::string_view text)> characters;
};

// Reads xml through liborcus's namespace-aware SAX parser; throws its parse errors.
void readXml(const std::string& xml, const XmlEvents& events);

}  // namespace vorendo
