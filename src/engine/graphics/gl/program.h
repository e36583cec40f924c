#pragma once

#include <compare>
#include <string>
#include <vector>

#include "engine/graphics/gl/objects.h"
#include "engine/graphics/material.h"

namespace pw::gl {

/// The one shader, compiled with only the features that a batch needs: a software renderer pays for
/// every instruction on every pixel.
class Program {
public:
    struct Features {
        bool textured = false;
        bool fog = false;
        Shading shading = Shading::Unlit;
        bool projected = false;
        const Shader* shader = nullptr;

        auto operator<=>(const Features&) const = default;
    };

    /// A uniform that a material's shader declares, and that takes the material's value of that name.
    struct Property {
        std::string name;
        GLenum type;
        GLint location;
    };

    /// Throws when the driver refuses it.
    explicit Program(Features features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    const std::vector<Property>& Properties() const { return properties_; }

private:
    void ListProperties();

    GLuint id_;
    std::vector<Property> properties_;
};

}  // namespace pw::gl
