// ESLint for the page's scripts (src/web/assets, run in the browser) and the browser tests (run
// by Node.js, with functions they hand to the page). Its paths are the repository's: run it from
// the top, as scripts/check-format.sh does.
import js from '@eslint/js';
import globals from 'globals';

export default [
    { ignores: ['e2e/node_modules/', 'build*/'] },
    js.configs.recommended,
    {
        files: ['src/web/assets/**/*.js'],
        languageOptions: { sourceType: 'module', globals: globals.browser },
    },
    {
        files: ['e2e/**/*.js'],
        languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
    },
    {
        rules: {
            'no-unused-vars': ['error', { args: 'after-used' }],
            eqeqeq: 'error',
            'prefer-const': 'error',
            'no-var': 'error',
        },
    },
];
