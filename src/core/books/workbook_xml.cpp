/*
 * Hands out single entries of a ZIP archive as bytes and turns XML text into plain callbacks. A
 * caller fetches a part's text first and then passes it to readXml, which wraps the XmlEvents in a
 * Handler for liborcus's parser. The Handler gathers attributes as they are reported and delivers
 * them with the start of their element.
 */
#include "books/workbook_xml.h"

#include <orcus/sax_ns_parser.hpp>
#include <orcus/xml_namespace.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <vector>

namespace vorendo {

namespace {

std::string_view uriOf(orcus::xmlns_id_t ns) {
    return ns ? std::string_view(ns) : std::string_view();
}

// liborcus reports an element's attributes before the element itself.
class Handler : public orcus::sax_ns_handler {
public:
    explicit Handler(const XmlEvents& events) : events_(events) {}

    // Bare name and value pairs, such as those of the XML declaration, are dropped so that they do
    // not turn up among the first element's attributes.
    void attribute(std::string_view, std::string_view) {}
    void attribute(const orcus::sax_ns_parser_attribute& attribute) {
        attributes_.append({uriOf(attribute.ns), attribute.name,
                            QString::fromUtf8(attribute.value.data(), qsizetype(attribute.value.size()))});
    }
    void start_element(const orcus::sax_ns_parser_element& element) {
        if (events_.start) events_.start(uriOf(element.ns), element.name, attributes_);
        // Emptied even when no start callback is set, or the next element would inherit these
        // attributes.
        attributes_.clear();
    }
    void end_element(const orcus::sax_ns_parser_element& element) {
        if (events_.end) events_.end(uriOf(element.ns), element.name);
    }
    void characters(std::string_view text, bool) {
        if (events_.characters) events_.characters(text);
    }

private:
    const XmlEvents& events_;
    XmlAttributes attributes_;
};

}  // namespace

// The archive works on a raw pointer to the stream, so stream_ has to stay declared before
// archive_: it is then built first and destroyed last.
WorkbookArchive::WorkbookArchive(const std::string& path)
    : stream_(std::make_unique<orcus::zip_archive_stream_fd>(path.c_str())),
      archive_(std::make_unique<orcus::zip_archive>(stream_.get())) {
    archive_->load();
}

WorkbookArchive::~WorkbookArchive() = default;

std::string WorkbookArchive::part(const std::string& entry) const {
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i < archive_->get_file_entry_count(); ++i) {
        if (archive_->get_file_entry_name(i) != entry) continue;
        // A failed read gives the same empty string as an absent name or an entry without content.
        if (!archive_->read_file_entry(entry, bytes)) return {};
        return std::string(bytes.begin(), bytes.end());
    }
    return {};
}

QString attributeOf(const XmlAttributes& attributes, std::string_view ns, std::string_view name) {
    for (const XmlAttribute& attribute : attributes) {
        if (attribute.name == name && attribute.ns == ns) return attribute.value;
    }
    return {};
}

bool hasAttribute(const XmlAttributes& attributes, std::string_view ns, std::string_view name) {
    for (const XmlAttribute& attribute : attributes) {
        if (attribute.name == name && attribute.ns == ns) return true;
    }
    return false;
}

void readXml(const std::string& xml, const XmlEvents& events) {
    orcus::xmlns_repository repository;
    orcus::xmlns_context context = repository.create_context();
    Handler handler(events);
    orcus::sax_ns_parser<Handler> parser(xml.data(), xml.size(), context, handler);
    parser.parse();
}

}  // namespace vorendo
