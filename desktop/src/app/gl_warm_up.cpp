// The OpenGL driver warmed up on a thread of its own (see gl_warm_up.hpp).
#include "app/gl_warm_up.hpp"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <dlfcn.h>
#include <malloc.h>

#include <cstdlib>
#include <system_error>
#include <type_traits>

namespace velmor {

namespace {

// The kind of program the toolkit draws everything with: a coloured, textured
// triangle. The program itself belongs to the warm-up's context and goes with it.
constexpr const char* kVertexSource =
    "#version 130\n"
    "uniform mat4 ProjMtx;\n"
    "in vec2 Position;\n"
    "in vec2 UV;\n"
    "in vec4 Color;\n"
    "out vec2 Frag_UV;\n"
    "out vec4 Frag_Color;\n"
    "void main() {\n"
    "    Frag_UV = UV;\n"
    "    Frag_Color = Color;\n"
    "    gl_Position = ProjMtx * vec4(Position.xy, 0, 1);\n"
    "}\n";
constexpr const char* kFragmentSource =
    "#version 130\n"
    "uniform sampler2D Texture;\n"
    "in vec2 Frag_UV;\n"
    "in vec4 Frag_Color;\n"
    "out vec4 Out_Color;\n"
    "void main() {\n"
    "    Out_Color = Frag_Color * texture(Texture, Frag_UV.st);\n"
    "}\n";

// OpenGL 1.x entry points, which the extension header has no pointer types for.
using PFNGLVIEWPORTPROC = void(APIENTRYP)(GLint, GLint, GLsizei, GLsizei);
using PFNGLGENTEXTURESPROC = void(APIENTRYP)(GLsizei, GLuint*);
using PFNGLBINDTEXTUREPROC = void(APIENTRYP)(GLenum, GLuint);
using PFNGLTEXPARAMETERIPROC = void(APIENTRYP)(GLenum, GLenum, GLint);
using PFNGLTEXPARAMETERIVPROC = void(APIENTRYP)(GLenum, GLenum, const GLint*);
using PFNGLTEXIMAGE2DPROC = void(APIENTRYP)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                                            const void*);
using PFNGLENABLEPROC = void(APIENTRYP)(GLenum);
using PFNGLBLENDFUNCPROC = void(APIENTRYP)(GLenum, GLenum);
using PFNGLDRAWARRAYSPROC = void(APIENTRYP)(GLenum, GLint, GLsizei);
using PFNGLFINISHPROC = void(APIENTRYP)();

// The EGL and OpenGL entry points the warm-up calls, all looked up at run time,
// so the program neither links EGL nor fails to start without it.
struct Entry {
    PFNEGLGETPLATFORMDISPLAYEXTPROC get_platform_display;
    PFNEGLINITIALIZEPROC initialize;
    PFNEGLBINDAPIPROC bind_api;
    PFNEGLCREATECONTEXTPROC create_context;
    PFNEGLMAKECURRENTPROC make_current;
    PFNEGLDESTROYCONTEXTPROC destroy_context;
    PFNEGLTERMINATEPROC terminate;
    PFNGLGENFRAMEBUFFERSPROC gen_framebuffers;
    PFNGLBINDFRAMEBUFFERPROC bind_framebuffer;
    PFNGLGENRENDERBUFFERSPROC gen_renderbuffers;
    PFNGLBINDRENDERBUFFERPROC bind_renderbuffer;
    PFNGLRENDERBUFFERSTORAGEPROC renderbuffer_storage;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebuffer_renderbuffer;
    PFNGLVIEWPORTPROC viewport;
    PFNGLCREATESHADERPROC create_shader;
    PFNGLSHADERSOURCEPROC shader_source;
    PFNGLCOMPILESHADERPROC compile_shader;
    PFNGLCREATEPROGRAMPROC create_program;
    PFNGLATTACHSHADERPROC attach_shader;
    PFNGLBINDATTRIBLOCATIONPROC bind_attrib_location;
    PFNGLLINKPROGRAMPROC link_program;
    PFNGLUSEPROGRAMPROC use_program;
    PFNGLGETUNIFORMLOCATIONPROC get_uniform_location;
    PFNGLUNIFORMMATRIX4FVPROC uniform_matrix4fv;
    PFNGLGENTEXTURESPROC gen_textures;
    PFNGLBINDTEXTUREPROC bind_texture;
    PFNGLTEXPARAMETERIPROC tex_parameteri;
    PFNGLTEXPARAMETERIVPROC tex_parameteriv;
    PFNGLTEXIMAGE2DPROC tex_image_2d;
    PFNGLGENVERTEXARRAYSPROC gen_vertex_arrays;
    PFNGLBINDVERTEXARRAYPROC bind_vertex_array;
    PFNGLGENBUFFERSPROC gen_buffers;
    PFNGLBINDBUFFERPROC bind_buffer;
    PFNGLBUFFERDATAPROC buffer_data;
    PFNGLENABLEVERTEXATTRIBARRAYPROC enable_vertex_attrib_array;
    PFNGLVERTEXATTRIBPOINTERPROC vertex_attrib_pointer;
    PFNGLENABLEPROC enable;
    PFNGLBLENDFUNCPROC blend_func;
    PFNGLDRAWARRAYSPROC draw_arrays;
    PFNGLFINISHPROC finish;
};

// Looks every entry point up; false when one is missing.
bool look_up(void* egl, Entry& e) {
    auto get = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(egl, "eglGetProcAddress"));
    if (!get) return false;
    bool all = true;
    auto take = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(get(name));
        all = all && slot != nullptr;
    };
    take(e.get_platform_display, "eglGetPlatformDisplayEXT");
    take(e.initialize, "eglInitialize");
    take(e.bind_api, "eglBindAPI");
    take(e.create_context, "eglCreateContext");
    take(e.make_current, "eglMakeCurrent");
    take(e.destroy_context, "eglDestroyContext");
    take(e.terminate, "eglTerminate");
    take(e.gen_framebuffers, "glGenFramebuffers");
    take(e.bind_framebuffer, "glBindFramebuffer");
    take(e.gen_renderbuffers, "glGenRenderbuffers");
    take(e.bind_renderbuffer, "glBindRenderbuffer");
    take(e.renderbuffer_storage, "glRenderbufferStorage");
    take(e.framebuffer_renderbuffer, "glFramebufferRenderbuffer");
    take(e.viewport, "glViewport");
    take(e.create_shader, "glCreateShader");
    take(e.shader_source, "glShaderSource");
    take(e.compile_shader, "glCompileShader");
    take(e.create_program, "glCreateProgram");
    take(e.attach_shader, "glAttachShader");
    take(e.bind_attrib_location, "glBindAttribLocation");
    take(e.link_program, "glLinkProgram");
    take(e.use_program, "glUseProgram");
    take(e.get_uniform_location, "glGetUniformLocation");
    take(e.uniform_matrix4fv, "glUniformMatrix4fv");
    take(e.gen_textures, "glGenTextures");
    take(e.bind_texture, "glBindTexture");
    take(e.tex_parameteri, "glTexParameteri");
    take(e.tex_parameteriv, "glTexParameteriv");
    take(e.tex_image_2d, "glTexImage2D");
    take(e.gen_vertex_arrays, "glGenVertexArrays");
    take(e.bind_vertex_array, "glBindVertexArray");
    take(e.gen_buffers, "glGenBuffers");
    take(e.bind_buffer, "glBindBuffer");
    take(e.buffer_data, "glBufferData");
    take(e.enable_vertex_attrib_array, "glEnableVertexAttribArray");
    take(e.vertex_attrib_pointer, "glVertexAttribPointer");
    take(e.enable, "glEnable");
    take(e.blend_func, "glBlendFunc");
    take(e.draw_arrays, "glDrawArrays");
    take(e.finish, "glFinish");
    return all;
}

// One blended, textured triangle into a small framebuffer of the context's
// own, drawn as the toolkit draws: a one-channel texture read as white with
// that coverage, interleaved position and texture coordinates, byte colours.
void draw_once(const Entry& gl) {
    GLuint framebuffer = 0, colour = 0;
    gl.gen_framebuffers(1, &framebuffer);
    gl.bind_framebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.gen_renderbuffers(1, &colour);
    gl.bind_renderbuffer(GL_RENDERBUFFER, colour);
    gl.renderbuffer_storage(GL_RENDERBUFFER, GL_RGBA8, 16, 16);
    gl.framebuffer_renderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    gl.viewport(0, 0, 16, 16);

    const GLuint vertex = gl.create_shader(GL_VERTEX_SHADER);
    gl.shader_source(vertex, 1, &kVertexSource, nullptr);
    gl.compile_shader(vertex);
    const GLuint fragment = gl.create_shader(GL_FRAGMENT_SHADER);
    gl.shader_source(fragment, 1, &kFragmentSource, nullptr);
    gl.compile_shader(fragment);
    const GLuint program = gl.create_program();
    gl.attach_shader(program, vertex);
    gl.attach_shader(program, fragment);
    gl.bind_attrib_location(program, 0, "Position");
    gl.bind_attrib_location(program, 1, "UV");
    gl.bind_attrib_location(program, 2, "Color");
    gl.link_program(program);
    gl.use_program(program);
    const GLfloat identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    gl.uniform_matrix4fv(gl.get_uniform_location(program, "ProjMtx"), 1, GL_FALSE, identity);

    const unsigned char coverage = 255;
    GLuint texture = 0;
    gl.gen_textures(1, &texture);
    gl.bind_texture(GL_TEXTURE_2D, texture);
    gl.tex_parameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.tex_parameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint white_with_coverage[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    gl.tex_parameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white_with_coverage);
    gl.tex_image_2d(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &coverage);

    struct Vertex {
        GLfloat x, y, u, v;
        GLubyte rgba[4];
    };
    const Vertex triangle[3] = {{-1, -1, 0, 0, {255, 255, 255, 255}},
                                {1, -1, 1, 0, {255, 0, 0, 200}},
                                {0, 1, 0.5f, 1, {0, 255, 0, 100}}};
    GLuint array = 0, buffer = 0;
    gl.gen_vertex_arrays(1, &array);
    gl.bind_vertex_array(array);
    gl.gen_buffers(1, &buffer);
    gl.bind_buffer(GL_ARRAY_BUFFER, buffer);
    gl.buffer_data(GL_ARRAY_BUFFER, sizeof triangle, triangle, GL_STREAM_DRAW);
    gl.enable_vertex_attrib_array(0);
    gl.vertex_attrib_pointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
    gl.enable_vertex_attrib_array(1);
    gl.vertex_attrib_pointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(8));
    gl.enable_vertex_attrib_array(2);
    gl.vertex_attrib_pointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(16));
    gl.enable(GL_BLEND);
    gl.blend_func(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.enable(GL_SCISSOR_TEST);
    gl.draw_arrays(GL_TRIANGLES, 0, 3);
    gl.finish();
    // Everything made here goes with the context.
}

}  // namespace

bool gl_warm_up_now() {
    // Kept loaded: the driver it brings stays for the window anyway.
    void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!egl) return false;
    Entry e{};
    if (!look_up(egl, e)) return false;
    // Surfaceless: a display that needs no window system; Mesa's drivers,
    // hardware and software alike, offer it.
    EGLDisplay display = e.get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (display == EGL_NO_DISPLAY || !e.initialize(display, &major, &minor)) return false;
    bool drew = false;
    if (e.bind_api(EGL_OPENGL_API)) {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
        EGLContext context = e.create_context(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
        if (context != EGL_NO_CONTEXT) {
            if (e.make_current(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
                draw_once(e);
                drew = true;
                e.make_current(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
            }
            e.destroy_context(display, context);
        }
    }
    e.terminate(display);
    // The display's second screen and this thread's allocations are gone; hand
    // their pages back, so that they do not count against the window.
    malloc_trim(0);
    return drew;
}

std::thread gl_start_warm_up() {
    // Without a display no window opens, and the warm-up would only delay the
    // message that says so.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland)) return {};
    try {
        return std::thread([] { (void)gl_warm_up_now(); });
    } catch (const std::system_error&) {
        return {};  // no thread: the window pays the costs itself
    }
}

}  // namespace velmor
