// The WebGL side of the browser backend's OpenGL (FixedFunction.cpp gathers the calls):
// the context of the canvas, the one shader that computes the fixed-function colour of
// each vertex, the vertex and index buffers, and the calls that draw. Linked with
// --js-library; every name is our own (aqgl_*, $AQGL), so that nothing meets the GL
// functions of the C++ side or Emscripten's own GL library, which is not linked.
//
// WebGL 2 where the browser offers it: its upload calls read the wasm memory in place, at
// an offset, so a draw makes no JavaScript object. WebGL 1 otherwise, with views of the
// wasm memory made once and kept. The shader is GLSL ES 1.00 for both.

var LibraryAquaboxWebGL = {
  $AQGL: {
    canvas: null,
    gl: null,
    version: 0,
    lost: false,
    program: null,
    uploads: null,
    vertexBuffer: null,
    indexBuffer: null,
    vertexBytes: 0,
    indexBytes: 0,
    lostCallback: 0,
    restoredCallback: 0,
    // The viewport asked for (width -1: none yet), set again on a restored context.
    viewportX: 0,
    viewportY: 0,
    viewportWidth: -1,
    viewportHeight: -1,
    applied: {},
    blockViews: null,
    uploadViews: null,
    pixel: null,

    // The attribute locations, the state block's layout (Internal.h) and its uniforms.
    POSITION: 0,
    NORMAL: 1,
    COLOR: 2,
    STRIDE: 40,
    RENDER: 96,
    UNIFORMS: [
      // name, float offset, size: 16 mat4, 9 mat3, else vec of that size
      ['u_mvp', 0, 16],
      ['u_modelview', 16, 16],
      ['u_normalMatrix', 32, 9],
      ['u_lightPosition', 44, 4],
      ['u_lightVp', 48, 3],
      ['u_lightHalf', 52, 3],
      ['u_globalAmbient', 56, 4],
      ['u_lightAmbient', 60, 4],
      ['u_lightDiffuse', 64, 4],
      ['u_lightSpecular', 68, 4],
      ['u_matAmbient', 72, 4],
      ['u_matDiffuse', 76, 4],
      ['u_matSpecular', 80, 4],
      ['u_matEmission', 84, 4],
      ['u_switches', 88, 4],
      ['u_colorMaterial', 92, 4],
    ],

    // Lighting per vertex as GL 1.1 defines it, in the order of its terms: emission plus
    // the global ambient, then light 0's ambient, diffuse and specular parts; the colour
    // clamped before it is interpolated. One-sided: the front material for every face,
    // the normal as it is (no GL_NORMALIZE). The colour is interpolated linearly in window
    // coordinates, as Mesa's software renderers do (the GL leaves it to them): the shader
    // sends it times w, and w, whose perspective-correct quotient is that line.
    VERTEX_SHADER: [
      'attribute vec3 a_position;',
      'attribute vec3 a_normal;',
      'attribute vec4 a_color;',
      'uniform mat4 u_mvp;',
      'uniform mat4 u_modelview;',
      'uniform mat3 u_normalMatrix;',
      'uniform vec4 u_lightPosition;',
      'uniform vec3 u_lightVp;',
      'uniform vec3 u_lightHalf;',
      'uniform vec4 u_globalAmbient;',
      'uniform vec4 u_lightAmbient;',
      'uniform vec4 u_lightDiffuse;',
      'uniform vec4 u_lightSpecular;',
      'uniform vec4 u_matAmbient;',
      'uniform vec4 u_matDiffuse;',
      'uniform vec4 u_matSpecular;',
      'uniform vec4 u_matEmission;',
      'uniform vec4 u_switches;', // lighting, light 0, local viewer, shininess
      'uniform vec4 u_colorMaterial;', // the colour is: ambient, diffuse, emission, specular
      'varying vec4 v_color;',
      'varying float v_w;',
      'void main() {',
      '  vec4 position = vec4(a_position, 1.0);',
      '  gl_Position = u_mvp * position;',
      '  v_w = gl_Position.w;',
      '  if (u_switches.x == 0.0) {',
      '    v_color = clamp(a_color, 0.0, 1.0) * v_w;',
      '    return;',
      '  }',
      '  vec4 ambient = u_colorMaterial.x != 0.0 ? a_color : u_matAmbient;',
      '  vec4 diffuse = u_colorMaterial.y != 0.0 ? a_color : u_matDiffuse;',
      '  vec4 emission = u_colorMaterial.z != 0.0 ? a_color : u_matEmission;',
      '  vec4 specular = u_colorMaterial.w != 0.0 ? a_color : u_matSpecular;',
      '  vec3 color = u_globalAmbient.rgb * ambient.rgb + emission.rgb;',
      '  if (u_switches.y != 0.0) {',
      '    vec4 eye = u_modelview * position;',
      '    vec3 normal = u_normalMatrix * a_normal;',
      '    vec3 vp = u_lightVp;',
      '    if (u_lightPosition.w != 0.0)',
      '      vp = normalize(u_lightPosition.xyz / u_lightPosition.w - eye.xyz / eye.w);',
      '    vec3 halfway;',
      '    if (u_switches.z != 0.0)',
      '      halfway = normalize(vp - normalize(eye.xyz));',
      '    else if (u_lightPosition.w == 0.0)',
      '      halfway = u_lightHalf;',
      '    else',
      '      halfway = normalize(vp + vec3(0.0, 0.0, 1.0));',
      '    float nl = dot(normal, vp);',
      '    float nh = dot(normal, halfway);',
      '    float lambert = max(nl, 0.0);',
      '    float highlight = 0.0;',
      '    if (nl > 0.0)',
      '      highlight = u_switches.w == 0.0 ? 1.0 : pow(max(nh, 0.0), u_switches.w);',
      '    color = u_lightAmbient.rgb * ambient.rgb + color;',
      '    color = lambert * (u_lightDiffuse.rgb * diffuse.rgb) + color;',
      '    color = highlight * (u_lightSpecular.rgb * specular.rgb) + color;',
      '  }',
      '  v_color = clamp(vec4(color, diffuse.a), 0.0, 1.0) * v_w;',
      '}',
    ].join('\n'),

    // The colour is rounded to the 8 bits of the drawing buffer here, halves upwards, as
    // Mesa rounds before it blends in 8 bits: a colour that is a half level on the
    // interpolation's rounding noise then rounds the same way every time, and a renderer
    // that blends in floating point adds the same 8-bit values.
    FRAGMENT_SHADER: [
      '#ifdef GL_FRAGMENT_PRECISION_HIGH',
      'precision highp float;',
      '#else',
      'precision mediump float;',
      '#endif',
      'varying vec4 v_color;',
      'varying float v_w;',
      'void main() {',
      '  gl_FragColor = floor(v_color / v_w * 255.0 + 0.5001) / 255.0;',
      '}',
    ].join('\n'),

    compile: function(gl, type, source) {
      var shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS) && !gl.isContextLost()) {
        console.error('aquabox: shader not compiled: ' + gl.getShaderInfoLog(shader));
      }
      return shader;
    },

    // The shader, the buffers and the fixed switches of a new or restored context.
    setUp: function() {
      var gl = AQGL.gl;
      var vs = AQGL.compile(gl, gl.VERTEX_SHADER, AQGL.VERTEX_SHADER);
      var fs = AQGL.compile(gl, gl.FRAGMENT_SHADER, AQGL.FRAGMENT_SHADER);
      var program = gl.createProgram();
      gl.attachShader(program, vs);
      gl.attachShader(program, fs);
      gl.bindAttribLocation(program, AQGL.POSITION, 'a_position');
      gl.bindAttribLocation(program, AQGL.NORMAL, 'a_normal');
      gl.bindAttribLocation(program, AQGL.COLOR, 'a_color');
      gl.linkProgram(program);
      gl.deleteShader(vs);
      gl.deleteShader(fs);
      if (!gl.getProgramParameter(program, gl.LINK_STATUS) && !gl.isContextLost()) {
        console.error('aquabox: shader not linked: ' + gl.getProgramInfoLog(program));
      }
      AQGL.program = program;
      // Each uniform's upload, chosen once by its size.
      AQGL.uploads = AQGL.UNIFORMS.map(function(u) {
        var location = gl.getUniformLocation(program, u[0]);
        switch (u[2]) {
          case 16: return function(v) { gl.uniformMatrix4fv(location, false, v); };
          case 9: return function(v) { gl.uniformMatrix3fv(location, false, v); };
          case 4: return function(v) { gl.uniform4fv(location, v); };
          default: return function(v) { gl.uniform3fv(location, v); };
        }
      });
      gl.useProgram(program);

      AQGL.vertexBuffer = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, AQGL.vertexBuffer);
      gl.bufferData(gl.ARRAY_BUFFER, AQGL.vertexBytes, gl.DYNAMIC_DRAW);
      AQGL.indexBuffer = gl.createBuffer();
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, AQGL.indexBuffer);
      gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, AQGL.indexBytes, gl.DYNAMIC_DRAW);
      gl.enableVertexAttribArray(AQGL.POSITION);
      gl.enableVertexAttribArray(AQGL.NORMAL);
      gl.enableVertexAttribArray(AQGL.COLOR);
      gl.vertexAttribPointer(AQGL.POSITION, 3, gl.FLOAT, false, AQGL.STRIDE, 0);
      gl.vertexAttribPointer(AQGL.NORMAL, 3, gl.FLOAT, false, AQGL.STRIDE, 12);
      gl.vertexAttribPointer(AQGL.COLOR, 4, gl.FLOAT, false, AQGL.STRIDE, 24);

      // The GL's software renderers do not dither; WebGL would by default.
      gl.disable(gl.DITHER);
      AQGL.applied = {};
      if (AQGL.viewportWidth >= 0) gl.viewport(AQGL.viewportX, AQGL.viewportY, AQGL.viewportWidth, AQGL.viewportHeight);
    },

    tearDown: function() {
      var gl = AQGL.gl;
      if (gl && !gl.isContextLost()) {
        gl.deleteProgram(AQGL.program);
        gl.deleteBuffer(AQGL.vertexBuffer);
        gl.deleteBuffer(AQGL.indexBuffer);
      }
      AQGL.program = AQGL.vertexBuffer = AQGL.indexBuffer = AQGL.uploads = null;
      AQGL.blockViews = AQGL.uploadViews = null;
    },

    onLost: function(event) {
      // Without this the browser never gives the context back.
      event.preventDefault();
      AQGL.lost = true;
      AQGL.program = AQGL.vertexBuffer = AQGL.indexBuffer = null;
      if (AQGL.lostCallback) wasmTable.get(AQGL.lostCallback)();
    },

    onRestored: function() {
      AQGL.lost = false;
      AQGL.setUp();
      if (AQGL.restoredCallback) wasmTable.get(AQGL.restoredCallback)();
    },

    // Views of the state block, made again only when the wasm memory has grown.
    blockView: function(state) {
      var views = AQGL.blockViews;
      if (!views || views.heap !== HEAPF32.buffer || views.state !== state) {
        var base = state >> 2;
        views = {heap: HEAPF32.buffer, state: state, render: HEAP32.subarray(base + AQGL.RENDER, base + AQGL.RENDER + 7)};
        views.uniforms = AQGL.UNIFORMS.map(function(u) { return HEAPF32.subarray(base + u[1], base + u[1] + u[2]); });
        AQGL.blockViews = views;
      }
      return views;
    },

    // WebGL 1's uploads: a view of the batch rounded up to a power of two, kept for later
    // batches of about that size.
    uploadView: function(which, pointer, bytes, capacity) {
      var cache = AQGL.uploadViews;
      if (!cache || cache.heap !== HEAPU8.buffer) cache = AQGL.uploadViews = {heap: HEAPU8.buffer, 0: {}, 1: {}};
      var size = 4096;
      while (size < bytes) size *= 2;
      if (size > capacity) size = capacity;
      var views = cache[which];
      var view = views[size];
      if (!view || view.byteOffset !== pointer) view = views[size] = HEAPU8.subarray(pointer, pointer + size);
      return view;
    },

    enable: function(gl, cap, on) {
      if (on) gl.enable(cap); else gl.disable(cap);
    },

    applyRender: function(gl, r) {
      var a = AQGL.applied;
      if (a.blend !== r[0]) AQGL.enable(gl, gl.BLEND, a.blend = r[0]);
      if (a.depth !== r[1]) AQGL.enable(gl, gl.DEPTH_TEST, a.depth = r[1]);
      if (a.cull !== r[2]) AQGL.enable(gl, gl.CULL_FACE, a.cull = r[2]);
      if (a.source !== r[3] || a.destination !== r[4]) gl.blendFunc(a.source = r[3], a.destination = r[4]);
      if (a.depthFunc !== r[5]) gl.depthFunc(a.depthFunc = r[5]);
      if (a.cullMode !== r[6]) gl.cullFace(a.cullMode = r[6]);
    },
  },

  aqgl_create__deps: ['$AQGL'],
  aqgl_create: function(selector, version, vertexBytes, indexBytes) {
    var canvas = document.querySelector(UTF8ToString(selector));
    if (!canvas || !canvas.getContext) return 0;
    // Opaque, no multisampling (the GL's picture has none), and a drawing buffer that keeps
    // the last picture: a paused page still shows it and can read it back. The rest as
    // WebGL has it: a depth buffer, no stencil.
    var attributes = {alpha: false, antialias: false, preserveDrawingBuffer: true};
    var gl = null;
    var made = 0;
    if (version !== 1) {
      gl = canvas.getContext('webgl2', attributes);
      if (gl) made = 2;
    }
    if (!gl && version !== 2) {
      gl = canvas.getContext('webgl', attributes);
      if (gl) made = 1;
    }
    if (!gl) return 0;
    AQGL.canvas = canvas;
    AQGL.gl = gl;
    AQGL.version = made;
    AQGL.vertexBytes = vertexBytes;
    AQGL.indexBytes = indexBytes;
    AQGL.viewportWidth = AQGL.viewportHeight = -1;
    AQGL.lost = gl.isContextLost();
    canvas.addEventListener('webglcontextlost', AQGL.onLost, false);
    canvas.addEventListener('webglcontextrestored', AQGL.onRestored, false);
    if (!AQGL.lost) AQGL.setUp();
    return made;
  },

  aqgl_destroy__deps: ['$AQGL'],
  aqgl_destroy: function() {
    if (!AQGL.gl) return;
    AQGL.tearDown();
    AQGL.canvas.removeEventListener('webglcontextlost', AQGL.onLost, false);
    AQGL.canvas.removeEventListener('webglcontextrestored', AQGL.onRestored, false);
    AQGL.canvas = AQGL.gl = null;
    AQGL.version = 0;
    AQGL.lost = false;
  },

  aqgl_is_lost__deps: ['$AQGL'],
  aqgl_is_lost: function() {
    return AQGL.gl && (AQGL.lost || AQGL.gl.isContextLost()) ? 1 : 0;
  },

  aqgl_set_callbacks__deps: ['$AQGL'],
  aqgl_set_callbacks: function(lost, restored) {
    AQGL.lostCallback = lost;
    AQGL.restoredCallback = restored;
  },

  aqgl_viewport__deps: ['$AQGL'],
  aqgl_viewport: function(x, y, width, height) {
    if (!AQGL.gl || (x === AQGL.viewportX && y === AQGL.viewportY && width === AQGL.viewportWidth &&
                     height === AQGL.viewportHeight)) return;
    AQGL.viewportX = x;
    AQGL.viewportY = y;
    AQGL.viewportWidth = width;
    AQGL.viewportHeight = height;
    if (!AQGL.lost) AQGL.gl.viewport(x, y, width, height);
  },

  aqgl_clear__deps: ['$AQGL'],
  aqgl_clear: function(mask, red, green, blue, alpha, depth) {
    var gl = AQGL.gl;
    if (!gl || AQGL.lost || !mask) return;
    var a = AQGL.applied;
    if (a.clearRed !== red || a.clearGreen !== green || a.clearBlue !== blue || a.clearAlpha !== alpha) {
      gl.clearColor(a.clearRed = red, a.clearGreen = green, a.clearBlue = blue, a.clearAlpha = alpha);
    }
    if (a.clearDepth !== depth) gl.clearDepth(a.clearDepth = depth);
    gl.clear(mask);
  },

  aqgl_draw__deps: ['$AQGL'],
  aqgl_draw: function(state, vertices, vertexCount, indices, indexCount) {
    var gl = AQGL.gl;
    if (!gl || AQGL.lost || !AQGL.program) return;
    var views = AQGL.blockView(state);
    AQGL.applyRender(gl, views.render);
    var uploads = AQGL.uploads;
    for (var i = 0; i < uploads.length; i++) uploads[i](views.uniforms[i]);
    var vertexBytes = vertexCount * AQGL.STRIDE;
    var indexBytes = indexCount * 2;
    if (AQGL.version === 2) {
      gl.bufferSubData(gl.ARRAY_BUFFER, 0, HEAPU8, vertices, vertexBytes);
      gl.bufferSubData(gl.ELEMENT_ARRAY_BUFFER, 0, HEAPU8, indices, indexBytes);
    } else {
      gl.bufferSubData(gl.ARRAY_BUFFER, 0, AQGL.uploadView(0, vertices, vertexBytes, AQGL.vertexBytes));
      gl.bufferSubData(gl.ELEMENT_ARRAY_BUFFER, 0, AQGL.uploadView(1, indices, indexBytes, AQGL.indexBytes));
    }
    gl.drawElements(gl.TRIANGLES, indexCount, gl.UNSIGNED_SHORT, 0);
  },

  aqgl_read_pixels__deps: ['$AQGL'],
  aqgl_read_pixels: function(width, height, rgba) {
    var gl = AQGL.gl;
    var bytes = width * height * 4;
    if (!gl || AQGL.lost) {
      HEAPU8.fill(0, rgba, rgba + bytes);
      return;
    }
    gl.pixelStorei(gl.PACK_ALIGNMENT, 4);
    gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, HEAPU8.subarray(rgba, rgba + bytes));
  },

  aqgl_finish__deps: ['$AQGL'],
  aqgl_finish: function() {
    // gl.finish alone may return before a browser's GPU process has drawn; reading a
    // pixel cannot.
    var gl = AQGL.gl;
    if (!gl || AQGL.lost) return;
    gl.finish();
    if (!AQGL.pixel) AQGL.pixel = new Uint8Array(4);
    gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, AQGL.pixel);
  },

  aqgl_now: function() {
    return performance.now();
  },
};

autoAddDeps(LibraryAquaboxWebGL, '$AQGL');
mergeInto(LibraryManager.library, LibraryAquaboxWebGL);
