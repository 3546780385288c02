#include "engine/platform/PlistReader.h"

#include <tinyxml2.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FailedLoads.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// Builds the objects of one document; the first error found is kept in `error`.
class PlistBuilder {
public:
    Dictionary* documentRoot(const tinyxml2::XMLDocument& document) {
        const XMLElement* root = document.RootElement();
        if (root && std::strcmp(root->Name(), "plist") == 0)
            root = root->FirstChildElement();
        if (!root || std::strcmp(root->Name(), "dict") != 0)
            return fail("the top level is not a dict");
        return dictionary(*root);
    }

    const std::string& error() const { return error_; }

private:
    Ref* value(const XMLElement& element) {
        const char* name = element.Name();
        if (std::strcmp(name, "dict") == 0)
            return dictionary(element);
        if (std::strcmp(name, "array") == 0)
            return array(element);
        if (std::strcmp(name, "string") == 0)
            return String::create(text(element));
        if (std::strcmp(name, "integer") == 0)
            return integer(element);
        if (std::strcmp(name, "real") == 0)
            return real(element);
        if (std::strcmp(name, "true") == 0)
            return Bool::create(true);
        if (std::strcmp(name, "false") == 0)
            return Bool::create(false);
        return fail(std::string("unsupported element <") + name + ">");
    }

    Dictionary* dictionary(const XMLElement& element) {
        Dictionary* result = Dictionary::create();
        for (const XMLElement* key = element.FirstChildElement(); key; key = key->NextSiblingElement()) {
            if (std::strcmp(key->Name(), "key") != 0)
                return fail("a dict entry has no <key>");
            const XMLElement* item = key->NextSiblingElement();
            if (!item)
                return fail("key \"" + text(*key) + "\" has no value");
            Ref* object = value(*item);
            if (!object)
                return nullptr;
            result->setObject(object, text(*key));
            key = item;
        }
        return result;
    }

    Array* array(const XMLElement& element) {
        Array* result = Array::create();
        for (const XMLElement* item = element.FirstChildElement(); item; item = item->NextSiblingElement()) {
            Ref* object = value(*item);
            if (!object)
                return nullptr;
            result->addObject(object);
        }
        return result;
    }

    Integer* integer(const XMLElement& element) {
        std::string digits = numberText(element);
        char* end = nullptr;
        errno = 0;
        long long number = std::strtoll(digits.c_str(), &end, 10);
        if (digits.empty() || *end != '\0' || errno == ERANGE || number < INT_MIN || number > INT_MAX) {
            return fail("bad integer \"" + digits + "\"");
        }
        return Integer::create(static_cast<int>(number));
    }

    Double* real(const XMLElement& element) {
        std::string digits = numberText(element);
        char* end = nullptr;
        double number = std::strtod(digits.c_str(), &end);
        if (digits.empty() || *end != '\0')
            return fail("bad real \"" + digits + "\"");
        return Double::create(number);
    }

    static std::string text(const XMLElement& element) {
        const char* content = element.GetText();
        return content ? content : "";
    }

    // Hand-edited lists sometimes pad numbers with spaces or line breaks.
    static std::string numberText(const XMLElement& element) {
        std::string content = text(element);
        const char* space = " \t\r\n";
        std::size_t first = content.find_first_not_of(space);
        if (first == std::string::npos)
            return "";
        return content.substr(first, content.find_last_not_of(space) - first + 1);
    }

    std::nullptr_t fail(const std::string& message) {
        if (error_.empty())
            error_ = message;
        return nullptr;
    }

    std::string error_;
};

Dictionary* parseOrExplain(const std::string& text, std::string* error) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        *error = document.ErrorStr() ? document.ErrorStr() : "malformed XML";
        return nullptr;
    }
    PlistBuilder builder;
    Dictionary* root = builder.documentRoot(document);
    if (!root)
        *error = builder.error();
    return root;
}

}  // namespace

Dictionary* PlistReader::readFile(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(name)) {
        FailedLoads::getInstance().report("plist", name);
        return nullptr;
    }
    std::string error;
    Dictionary* root = parseOrExplain(files->getStringFromFile(name), &error);
    if (!root) {
        log("engine: malformed property list \"%s\": %s", name.c_str(), error.c_str());
        FailedLoads::getInstance().report("plist", name);
    }
    return root;
}

Dictionary* PlistReader::parse(const std::string& text) {
    std::string error;
    Dictionary* root = parseOrExplain(text, &error);
    if (!root)
        log("engine: malformed property list: %s", error.c_str());
    return root;
}

}  // namespace engine
