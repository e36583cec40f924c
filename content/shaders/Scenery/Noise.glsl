// Four octaves of gradient noise that tiles, with _Cells hills across the first.
uniform float _Cells;

float Corner(vec2 cell, vec2 corner, vec2 within, float period) {
    float angle = 6.2831853 * fract(sin(dot(mod(cell + corner, period), vec2(127.1, 311.7))) * 43758.547);
    return dot(vec2(cos(angle), sin(angle)), within - corner);
}

float Noise(vec2 point, float period) {
    vec2 cell = floor(point), f = fract(point), s = f * f * f * (f * (f * 6.0 - 15.0) + 10.0);
    return mix(mix(Corner(cell, vec2(0, 0), f, period), Corner(cell, vec2(1, 0), f, period), s.x),
               mix(Corner(cell, vec2(0, 1), f, period), Corner(cell, vec2(1, 1), f, period), s.x), s.y);
}

vec4 Shade(vec2 uv, vec4 color) {
    float sum = 0.5;
    for (float octave = 1.0; octave < 9.0; octave *= 2.0)
        sum += 0.7 * Noise(uv * _Cells * octave, _Cells * octave) / octave;
    return vec4(vec3(sum), 1.0) * color;
}
